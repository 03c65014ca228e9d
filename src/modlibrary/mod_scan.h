#pragma once

#include "fileops/name_list.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace corvane {

struct ModScan {
    // The names of the mod folders found, in case-blind order (stable for equal names).
    fileops::NameList mods;
    // Set when the folder exists but could not be listed; `mods` then holds nothing.
    std::optional<QString> error;
};

// Lists the mods of one mod folder: its immediate sub-folders, and links that lead
// to folders. A folder that does not exist has no mods and is no error.
ModScan scan_mod_folder(const std::filesystem::path& folder);

} // namespace corvane
