#include "fileops/no_replace_rename.h"

#include "fileops/file_steps.h"
#include "fileops/posix/checked_rename.h"

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>

namespace corvane::fileops {

std::error_code rename_no_replace(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    file_step();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (posix::no_replace_unsupported(errno)) {
        return posix::rename_checked_first(from, to);
    }
    return {errno, std::generic_category()};
}

} // namespace corvane::fileops
