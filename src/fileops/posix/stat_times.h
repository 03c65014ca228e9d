#pragma once

#include <array>
#include <sys/stat.h>
#include <time.h>

namespace corvane::fileops::posix {

// Access and modification time of `st`, in the order futimens and utimensat take.
std::array<struct timespec, 2> file_times(const struct stat& st);

} // namespace corvane::fileops::posix
