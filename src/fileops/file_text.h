#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace corvane::fileops {

// Reads the whole of the small file at `path` into `text`: a file itself, never what a
// link there leads to (a link or a folder is std::errc::invalid_argument). At any depth
// of path (on Windows through the \\?\ form, which std::filesystem's streams do not
// use).
std::error_code read_file_text(const std::filesystem::path& path, std::string& text);

} // namespace corvane::fileops
