#pragma once

#include <filesystem>

namespace corvane::fileops {

// `path` without separators at its end (a root keeps its own).
std::filesystem::path without_trailing_separators(const std::filesystem::path& path);

// Whether the last component of `path` is "." or "..": such a path names the folder
// it sits in, or the one above, never a folder of its own.
bool ends_in_dot_entry(const std::filesystem::path& path);

} // namespace corvane::fileops
