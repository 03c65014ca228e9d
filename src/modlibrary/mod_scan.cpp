#include "modlibrary/mod_scan.h"

#include "fileops/sub_folders.h"
#include "fileops/work_folders.h"
#include "modlibrary/name_order.h"
#include "paths/fs_error.h"
#include "paths/path_text.h"

namespace corvane {

namespace {

// Corvane's own work folders are never mods; every other folder is, hidden or not,
// since the game loads those too. The work folders are kept aside, by path.
fileops::NameList without_work_folders(const std::filesystem::path& folder,
                                       const fileops::NameList& names,
                                       std::vector<std::filesystem::path>& work_entries) {
    fileops::NameList kept;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (fileops::is_work_name(names[i])) {
            work_entries.push_back(folder / names[i]);
        } else {
            kept.add(names[i]);
        }
    }
    return kept;
}

} // namespace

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
    scan.mods = sorted_case_blind(without_work_folders(folder, found, scan.work_entries));
    return scan;
}

} // namespace corvane
