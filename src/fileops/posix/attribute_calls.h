#pragma once

#include <cstddef>
#include <sys/types.h>

namespace corvane::fileops::posix {

// The system's calls for the extended attributes of an open file, which take other
// arguments on Linux and on macOS. Each answers as the system's own call does.
ssize_t list_attributes(int fd, char* names, std::size_t size);
ssize_t get_attribute(int fd, const char* name, void* value, std::size_t size);
int set_attribute(int fd, const char* name, const void* value, std::size_t size);

} // namespace corvane::fileops::posix
