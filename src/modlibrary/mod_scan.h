#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvane {

struct ModScan {
    // The mod folders found, in case-blind name order (stable for equal names).
    std::vector<std::filesystem::path> mods;
    // Set when the folder exists but could not be listed; `mods` then holds nothing.
    std::optional<QString> error;
};

// Lists the mods of one mod folder: its immediate sub-folders, and links that lead
// to folders. A folder that does not exist has no mods and is no error. Only links
// and entries of unknown type cost a stat call of their own.
ModScan scan_mod_folder(const std::filesystem::path& folder);

} // namespace corvane
