#include "fileops/folder_id.h"

#include <cerrno>
#include <sys/stat.h>

namespace corvane::fileops {

std::optional<FolderId> folder_id(const std::filesystem::path& path, std::error_code& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    if (!S_ISDIR(st.st_mode)) {
        error.assign(ENOTDIR, std::generic_category());
        return std::nullopt;
    }
    error.clear();
    return FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

} // namespace corvane::fileops
