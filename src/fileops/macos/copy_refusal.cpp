#include "fileops/copy_refusal.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::fileops {

std::optional<FileFailure> copy_refusal(const std::filesystem::path& mod_folder) {
    struct stat st {};
    if (::lstat(mod_folder.c_str(), &st) != 0) {
        return FileFailure{std::error_code(errno, std::generic_category()), mod_folder};
    }
    if (st.st_flags & (UF_IMMUTABLE | SF_IMMUTABLE)) {
        return FileFailure{std::error_code(EPERM, std::generic_category()), mod_folder};
    }
    std::error_code error;
    const bool empty = std::filesystem::is_empty(mod_folder, error);
    if (::access(mod_folder.c_str(), W_OK) != 0 && !(empty && !error)) {
        return FileFailure{std::error_code(EACCES, std::generic_category()), mod_folder};
    }
    return std::nullopt;
}

} // namespace corvane::fileops
