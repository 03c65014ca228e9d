#include "fileops/durability.h"

#include "fileops/posix/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace posix {

namespace {

// fsync, then, where the system has it, F_FULLFSYNC, without which macOS leaves the
// data in the drive's own cache.
bool flush(int fd, bool to_the_platter) {
    // A file system that cannot flush a folder says EINVAL: it keeps its entries as
    // well as it can anyway.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return false;
    }
#ifdef F_FULLFSYNC
    // Not every file system takes it (network ones); fsync has done what they allow.
    if (to_the_platter && ::fcntl(fd, F_FULLFSYNC) != 0 && errno != ENOTSUP && errno != EINVAL) {
        return false;
    }
#else
    (void)to_the_platter;
#endif
    return true;
}

std::optional<FileFailure> flush_entry(const fs::path& path, bool folder, bool to_the_platter) {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC |
                                               (folder ? O_DIRECTORY : O_NONBLOCK)));
    if (!fd || !flush(fd.get(), to_the_platter)) {
        return FileFailure{{errno, std::generic_category()}, path};
    }
    return std::nullopt;
}

} // namespace

} // namespace posix

// No call flushes a whole file system here, so each file and folder of the copy is
// flushed on its own, and the drive's cache once at the end.
std::optional<FileFailure> make_copy_durable(const fs::path& copy) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(copy, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        if (!error && (fs::is_regular_file(status) || fs::is_directory(status))) {
            if (auto failure = posix::flush_entry(it->path(), fs::is_directory(status), false)) {
                return failure;
            }
        }
    }
    if (error) {
        return FileFailure{error, copy};
    }
    return posix::flush_entry(copy, true, true);
}

std::optional<FileFailure> make_entries_durable(const fs::path& folder) {
    return posix::flush_entry(folder, true, true);
}

} // namespace corvane::fileops
