#include "fileops/device_id.h"

#include "fileops/posix/mount_identity.h"
#include "fileops/posix/unique_fd.h"

#include <cerrno>

namespace corvane::fileops {

namespace posix {

namespace {

// Only to look at the folder: no right to read it is needed where the system allows.
#ifdef O_PATH
constexpr int kLookOnly = O_PATH;
#else
constexpr int kLookOnly = O_RDONLY;
#endif

} // namespace

} // namespace posix

// The mount rather than the device: a rename between two bind mounts of one file
// system fails as one between two file systems does.
std::optional<std::uint64_t> device_of(const std::filesystem::path& path, std::error_code& error) {
    const posix::UniqueFd folder(::open(path.c_str(), posix::kLookOnly | O_CLOEXEC));
    const std::uint64_t mount = folder ? posix::mount_identity(folder.get()) : 0;
    if (mount == 0) {
        error.assign(folder ? EIO : errno, std::generic_category());
        return std::nullopt;
    }
    error.clear();
    return mount;
}

} // namespace corvane::fileops
