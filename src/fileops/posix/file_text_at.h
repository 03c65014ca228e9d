#pragma once

#include <cstddef>
#include <string>
#include <system_error>

namespace corvane::fileops::posix {

// read_file_text_through_links() for `path`, relative to the open folder `folder`
// (or to the working folder with AT_FDCWD; an absolute path ignores it).
std::error_code read_file_text_at(int folder, const char* path, std::size_t limit,
                                  std::string& text);

} // namespace corvane::fileops::posix
