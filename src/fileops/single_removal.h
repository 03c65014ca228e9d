#pragma once

#include <filesystem>
#include <system_error>

namespace corvane::fileops {

// Removes the one entry at `path`: a file, a link itself, or a folder only when it is
// empty. At any depth of path (on Windows through the \\?\ form, which
// std::filesystem does not use, and through a handle to the entry itself).
std::error_code remove_single_entry(const std::filesystem::path& path);

} // namespace corvane::fileops
