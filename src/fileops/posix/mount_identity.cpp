#include "fileops/posix/mount_identity.h"

#include <sys/stat.h>

namespace corvane::fileops::posix {

// Without mount numbers, another file system shows as another device; a bind mount
// of the same one does not.
std::uint64_t mount_identity(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_dev) : 0;
}

} // namespace corvane::fileops::posix
