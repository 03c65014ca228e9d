#include "fileops/posix/folder_rights.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace corvane::fileops {

// Systems without path-only descriptors change the folder by name, never following a
// link there.
bool grant_folder_rights_at(int parent, const char* name) {
    struct stat st {};
    return ::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
           ::fchmodat(parent, name, (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace corvane::fileops
