#include "modlibrary/copy_refusal.h"
#include "paths/fs_error.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

std::optional<QString> copy_refusal(const std::filesystem::path& mod_folder) {
    struct stat st {};
    if (::lstat(mod_folder.c_str(), &st) != 0) {
        return describe_errno(errno, mod_folder);
    }
    if (st.st_flags & (UF_IMMUTABLE | SF_IMMUTABLE)) {
        return describe_errno(EPERM, mod_folder);
    }
    std::error_code error;
    const bool empty = std::filesystem::is_empty(mod_folder, error);
    if (::access(mod_folder.c_str(), W_OK) != 0 && !(empty && !error)) {
        return describe_errno(EACCES, mod_folder);
    }
    return std::nullopt;
}

} // namespace corvane
