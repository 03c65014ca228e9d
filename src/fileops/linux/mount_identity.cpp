#include "fileops/posix/mount_identity.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace corvane::fileops::posix {

// The mount's own number tells bind mounts apart, which share the device number of
// the file system they show; the device number serves where the kernel has no
// mount numbers.
std::uint64_t mount_identity(int fd) {
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &info) != 0) {
        return 0;
    }
    if (info.stx_mask & STATX_MNT_ID) {
        return info.stx_mnt_id;
    }
    return (std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor;
}

} // namespace corvane::fileops::posix
