#pragma once

#include <filesystem>

namespace corvane::fileops::testing {

// A small mod with the shapes a move must keep: nested and empty folders, a large
// file, a read-only file, and old times on every file and folder.
void make_sample_mod(const std::filesystem::path& mod);

// A chain of folders below `top` whose deepest file lies past `length` characters
// of path; returns that file's path. Its content is "bottom".
std::filesystem::path make_long_chain(const std::filesystem::path& top, std::size_t length);

} // namespace corvane::fileops::testing
