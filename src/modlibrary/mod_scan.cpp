#include "modlibrary/mod_scan.h"

#include "fileops/sub_folders.h"
#include "modlibrary/name_order.h"
#include "paths/fs_error.h"
#include "paths/path_text.h"

namespace corvane {

ModScan scan_mod_folder(const std::filesystem::path& folder) {
    ModScan scan;
    if (!path_exists(folder)) {
        return scan;
    }
    fileops::NameList found;
    if (auto failure = fileops::list_sub_folders(folder, found)) {
        scan.error = describe_failure(*failure);
        return scan;
    }
    scan.mods = sorted_case_blind(found);
    return scan;
}

} // namespace corvane
