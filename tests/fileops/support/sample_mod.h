#pragma once

#include <filesystem>

namespace corvane::fileops::testing {

// A small mod with the shapes a move must keep: nested and empty folders, a large
// file, a read-only file, and old times on every file and folder.
void make_sample_mod(const std::filesystem::path& mod);

} // namespace corvane::fileops::testing
