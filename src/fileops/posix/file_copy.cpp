#include "fileops/posix/file_data_copy.h"
#include "fileops/posix/stat_times.h"
#include "fileops/posix/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <vector>

namespace corvane::fileops {

int copy_file_at(int from, int to, const char* name, const struct stat& st) {
    // Non-blocking, so an entry swapped for a fifo since it was looked at cannot hang.
    UniqueFd in(::openat(from, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!in) {
        return errno;
    }
    struct stat opened {};
    if (::fstat(in.get(), &opened) != 0) {
        return errno;
    }
    if (!S_ISREG(opened.st_mode) || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
        return EAGAIN; // changed while being copied
    }
    UniqueFd out(::openat(to, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR));
    if (!out) {
        return errno;
    }
    if (const int error = copy_file_data(in.get(), out.get(), st.st_size)) {
        return error;
    }
    const auto times = file_times(st);
    if (::fchmod(out.get(), st.st_mode & 07777) != 0 || ::futimens(out.get(), times.data()) != 0) {
        return errno;
    }
    if (::close(out.release()) != 0) {
        return errno;
    }
    return 0;
}

int copy_link_at(int from, int to, const char* name, const struct stat& st) {
    std::vector<char> content(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t length = ::readlinkat(from, name, content.data(), content.size());
    if (length < 0) {
        return errno;
    }
    if (static_cast<std::size_t>(length) >= content.size()) {
        return ENAMETOOLONG; // the link changed while being read
    }
    content[static_cast<std::size_t>(length)] = '\0';
    if (::symlinkat(content.data(), to, name) != 0) {
        return errno;
    }
    const auto times = file_times(st);
    if (::utimensat(to, name, times.data(), AT_SYMLINK_NOFOLLOW) != 0) {
        return errno;
    }
    return 0;
}

} // namespace corvane::fileops
