#include "modlibrary/mod_scan.h"

#include "modlibrary/name_order.h"
#include "paths/fs_error.h"
#include "paths/path_text.h"


namespace corvane {

namespace fs = std::filesystem;

ModScan scan_mod_folder(const fs::path& folder) {
    ModScan scan;
    if (!path_exists(folder)) {
        return scan;
    }
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code type_error;
        // The entry caches its type from the listing; only links are followed.
        if (it->is_directory(type_error)) {
            scan.mods.push_back(it->path());
        }
    }
    if (error) {
        scan.mods.clear();
        scan.error = describe_error(error, folder);
        return scan;
    }
    sort_case_blind(scan.mods);
    return scan;
}

} // namespace corvane
