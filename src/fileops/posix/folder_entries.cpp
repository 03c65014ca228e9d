#include "fileops/posix/folder_entries.h"

#include "fileops/posix/unique_fd.h"

#include <cerrno>
#include <sys/stat.h>

namespace corvane::fileops::posix {

int read_folder_entries(int fd, std::vector<FolderEntry>& entries) {
    UniqueFd own(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    UniqueDir dir = stream_of(std::move(own));
    if (!dir.get()) {
        return errno;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) {
            return errno;
        }
        if (!is_dot_or_dot_dot(entry->d_name)) {
            entries.push_back({entry->d_name, entry->d_type});
        }
    }
}

int identify(int fd, FolderIdentity& identity) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return errno;
    }
    identity = {st.st_dev, st.st_ino};
    return 0;
}

int reopen_parent(int fd, const FolderIdentity& expected) {
    UniqueFd parent(::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    FolderIdentity found;
    if (!parent || identify(parent.get(), found) != 0) {
        return -1;
    }
    if (!(found == expected)) {
        errno = ESTALE; // moved away while the walk was below it
        return -1;
    }
    return parent.release();
}

} // namespace corvane::fileops::posix
