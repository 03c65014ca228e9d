#include "fileops/durability.h"

#include "fileops/posix/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace posix {

namespace {

FileFailure failure(const fs::path& path) { return {{errno, std::generic_category()}, path}; }

} // namespace

} // namespace posix

std::optional<FileFailure> make_copy_durable(const fs::path& copy) {
    const posix::UniqueFd folder(
        ::open(copy.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder || ::syncfs(folder.get()) != 0) {
        return posix::failure(copy);
    }
    return std::nullopt;
}

std::optional<FileFailure> make_entries_durable(const fs::path& folder) {
    const posix::UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) {
        return posix::failure(folder);
    }
    // A file system that cannot flush a folder (it says EINVAL) keeps its entries as
    // well as it can anyway; refusing every move there would help nobody.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return posix::failure(folder);
    }
    return std::nullopt;
}

} // namespace corvane::fileops
