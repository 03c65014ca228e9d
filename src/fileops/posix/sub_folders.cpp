#include "fileops/sub_folders.h"

#include "fileops/posix/unique_fd.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace corvane::fileops {

std::optional<FileFailure> list_sub_folders(const std::filesystem::path& folder, NameList& names) {
    posix::UniqueDir dir(::opendir(folder.c_str()));
    if (!dir.get()) {
        return FileFailure{std::error_code(errno, std::generic_category()), folder};
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) {
            if (errno != 0) {
                return FileFailure{std::error_code(errno, std::generic_category()), folder};
            }
            return std::nullopt;
        }
        if (posix::is_dot_or_dot_dot(entry->d_name)) {
            continue;
        }
        bool is_folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            is_folder = ::fstatat(dir.fd(), entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (is_folder) {
            names.add(NativeView(entry->d_name, std::strlen(entry->d_name)));
        }
    }
}

} // namespace corvane::fileops
