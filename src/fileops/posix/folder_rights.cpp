#include "fileops/posix/folder_rights.h"

#include "fileops/posix/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace corvane::fileops::posix {

// Systems without path-only descriptors change the folder through a descriptor
// where it can be opened (only a folder, never through a link), and by name only
// where it cannot even be read.
bool grant_folder_rights_at(int parent, const char* name) {
    const UniqueFd folder(::openat(parent, name, O_RDONLY | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (folder) {
        return ::fstat(folder.get(), &st) == 0 &&
               ::fchmod(folder.get(), (st.st_mode & 07777) | S_IRWXU) == 0;
    }
    return errno == EACCES && ::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(st.st_mode) &&
           ::fchmodat(parent, name, (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace corvane::fileops::posix
