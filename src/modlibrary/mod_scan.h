#pragma once

#include "fileops/name_list.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvane {

struct ModScan {
    // The names of the mod folders found, in case-blind order (stable for equal names).
    fileops::NameList mods;
    // Corvane's own work folders found among them, which are never mods.
    std::vector<std::filesystem::path> work_entries;
    // Set when the folder exists but could not be listed; `mods` then holds nothing.
    std::optional<QString> error;
};

// Lists the mods of one mod folder: its immediate sub-folders, and links that lead
// to folders. A folder that does not exist has no mods and is no error.
ModScan scan_mod_folder(const std::filesystem::path& folder);

} // namespace corvane
