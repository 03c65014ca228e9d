#include "fileops/posix/folder_rights.h"

#include "fileops/posix/unique_fd.h"

#include <string>
#include <sys/stat.h>

namespace corvane::fileops::posix {

// Opened as a path only (which needs no rights on the folder itself), never through a
// link, and only if a folder; the change then goes to that very folder through its
// descriptor, so nothing swapped in under the same name meanwhile can receive it.
bool grant_folder_rights_at(int parent, const char* name) {
    const UniqueFd folder(::openat(parent, name, O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (!folder || ::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return false;
    }
    const std::string by_descriptor = "/proc/self/fd/" + std::to_string(folder.get());
    return ::chmod(by_descriptor.c_str(), (st.st_mode & 07777) | S_IRWXU) == 0;
}

} // namespace corvane::fileops::posix
