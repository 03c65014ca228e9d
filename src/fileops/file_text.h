#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace corvane::fileops {

// Reads the whole of the small file at `path` into `text`: a file itself, never what a
// link there leads to (a link or a folder is std::errc::invalid_argument). At any depth
// of path (on Windows through the \\?\ form, which std::filesystem's streams do not
// use).
std::error_code read_file_text(const std::filesystem::path& path, std::string& text);

// Reads the whole of the file at `path` into `text` as any program opening it would,
// links followed, opening it once without asking first: for the small files read for
// every mod in a list. No entry there (or a file where a folder on the way should be)
// is std::errc::no_such_file_or_directory, a folder std::errc::is_a_directory, what is
// neither file nor folder std::errc::invalid_argument (it is never read, so a pipe
// cannot hold the reader), and a file of more than `limit` bytes
// std::errc::file_too_large.
std::error_code read_file_text_through_links(const std::filesystem::path& path, std::size_t limit,
                                             std::string& text);

} // namespace corvane::fileops
