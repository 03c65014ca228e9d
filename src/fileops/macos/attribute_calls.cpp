#include "fileops/posix/attribute_calls.h"

#include <sys/xattr.h>

namespace corvane::fileops::posix {

// macOS adds a position (for resource forks) and options to each call.
ssize_t list_attributes(int fd, char* names, std::size_t size) {
    return ::flistxattr(fd, names, size, 0);
}

ssize_t get_attribute(int fd, const char* name, void* value, std::size_t size) {
    return ::fgetxattr(fd, name, value, size, 0, 0);
}

int set_attribute(int fd, const char* name, const void* value, std::size_t size) {
    return ::fsetxattr(fd, name, value, size, 0, 0);
}

} // namespace corvane::fileops::posix
