#include "fileops/containment.h"

#include "fileops/posix/unique_fd.h"

#include <sys/stat.h>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace posix {

namespace {

bool same(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

fs::path nearest_existing(fs::path path) {
    std::error_code error;
    while (!fs::is_directory(path, error)) {
        if (!path.has_relative_path() && path.has_root_path()) {
            break;
        }
        path = path.has_parent_path() ? path.parent_path() : fs::path(".");
    }
    return path;
}

} // namespace

} // namespace posix

bool lies_within(const fs::path& path, const fs::path& folder) {
    struct stat top {};
    if (::stat(folder.c_str(), &top) != 0 || !S_ISDIR(top.st_mode)) {
        return false;
    }
    posix::UniqueFd current(
        ::open(posix::nearest_existing(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Up through "..", one folder at a time, until the root (its own parent).
    while (current) {
        struct stat here {};
        if (::fstat(current.get(), &here) != 0) {
            return false;
        }
        if (posix::same(here, top)) {
            return true;
        }
        posix::UniqueFd up(::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat above {};
        if (!up || ::fstat(up.get(), &above) != 0 || posix::same(above, here)) {
            return false;
        }
        current = std::move(up);
    }
    return false;
}

} // namespace corvane::fileops
