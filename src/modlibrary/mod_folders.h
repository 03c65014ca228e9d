#pragma once

#include "modlibrary/mod_locations.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvane {

// Creates the enabled and then the disabled folder of every row, in table order,
// with their parents. Folders that exist are left alone. Stops at the first folder
// that cannot be created and returns the failure, naming that folder.
std::optional<QString> create_mod_folders(const std::filesystem::path& game_folder,
                                          const std::vector<ModLocation>& locations);

} // namespace corvane
