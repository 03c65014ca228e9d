#pragma once

#include <cstdint>

namespace corvane::fileops::posix {

// Which mount the open folder `fd` belongs to. Two folders of one mount answer the
// same; a folder mounted inside another (another file system, or a bind mount of the
// same one where the system can tell) answers differently. 0 when it cannot be told.
std::uint64_t mount_identity(int fd);

} // namespace corvane::fileops::posix
