#pragma once

#include <filesystem>

namespace corvane::fileops {

// The kind of the entry at `path` itself (`symlink` for a link or junction, never what
// it leads to), `not_found` when there is none. Every name is taken as given: on
// Windows through the \\?\ form, so "Mod." is never taken for "Mod".
std::filesystem::file_type entry_type(const std::filesystem::path& path);

} // namespace corvane::fileops
