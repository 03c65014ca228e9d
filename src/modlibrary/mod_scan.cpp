#include "modlibrary/mod_scan.h"

#include "modlibrary/name_order.h"
#include "paths/path_text.h"

namespace corvane {

ModScan scan_mod_folder(const std::filesystem::path& folder) {
    ModScan scan;
    if (!path_exists(folder)) {
        return scan;
    }
    NameList found;
    if (auto error = list_sub_folders(folder, found)) {
        scan.error = std::move(error);
        return scan;
    }
    scan.mods = sorted_case_blind(found);
    return scan;
}

} // namespace corvane
