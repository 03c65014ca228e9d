#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

namespace corvane::fileops {

// Creates the folder `folder` and any missing folders above it, adding each one it
// made to `created`, outermost first, so a copy taken back can take them back too.
std::error_code create_folders(const std::filesystem::path& folder,
                               std::vector<std::filesystem::path>& created);

// Removes the folders in `created`, innermost first, each only if it is empty.
void remove_created_folders(const std::vector<std::filesystem::path>& created);

} // namespace corvane::fileops
