#include "fileops/posix/checked_rename.h"

#include "fileops/file_steps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::fileops::posix {

namespace {

std::error_code last_errno() { return {errno, std::generic_category()}; }

std::error_code move_folder_name(const std::filesystem::path& from,
                                 const std::filesystem::path& to) {
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        return std::make_error_code(std::errc::file_exists);
    }
    if (errno != ENOENT) {
        return last_errno();
    }
    // A plain rename replaces only an empty folder, and fails on anything else (a file,
    // a link, a folder with anything in it). So an entry that appears at `to` after the
    // look above and before the rename is lost only if it is an empty folder, which
    // holds no data.
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : last_errno();
}

std::error_code move_file_name(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Never through a link: a link gets a second name itself.
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) {
        return last_errno();
    }
    file_step();
    if (::unlink(from.c_str()) != 0) {
        const std::error_code error = last_errno();
        ::unlink(to.c_str());
        return error;
    }
    return {};
}

} // namespace

bool no_replace_unsupported(int error_number) {
    return error_number == EINVAL || error_number == ENOSYS || error_number == ENOTSUP ||
           error_number == EOPNOTSUPP;
}

std::error_code rename_checked_first(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) {
        return last_errno();
    }
    return S_ISDIR(st.st_mode) ? move_folder_name(from, to) : move_file_name(from, to);
}

} // namespace corvane::fileops::posix
