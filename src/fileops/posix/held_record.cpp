#include "fileops/held_record.h"

#include "fileops/durability.h"
#include "fileops/file_steps.h"
#include "fileops/no_replace_rename.h"
#include "fileops/work_job.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace posix {

namespace {

std::error_code last_errno() { return {errno, std::generic_category()}; }

int write_all(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0) {
            return errno;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

} // namespace

} // namespace posix

std::optional<FileFailure> HeldRecord::write(const fs::path& path, const std::string& text) {
    release();
    fs::path temporary = path;
    temporary += kTemporarySuffix;
    file_step();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return FileFailure{posix::last_errno(), temporary};
    }
    handle_ = fd;
    // flock, not fcntl locks: those would be let go of when any descriptor of the
    // file in this process closes, such as the one is_held() opens. A file system
    // without locks still gets its record; only a refresh meanwhile cannot tell.
    ::flock(fd, LOCK_EX);
    // On the disk before the rename that shows it: a record that outlives a power cut
    // is whole.
    int error = posix::write_all(fd, text);
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (error) {
        release();
        ::unlink(temporary.c_str());
        return FileFailure{{error, std::generic_category()}, temporary};
    }
    if (const auto renamed = rename_no_replace(temporary, path)) {
        release();
        ::unlink(temporary.c_str());
        return FileFailure{renamed, path};
    }
    if (auto failure = make_path_durable(path, kRecordLevels)) {
        release();
        ::unlink(path.c_str());
        return failure;
    }
    return std::nullopt;
}

void HeldRecord::release() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
        handle_ = -1;
    }
}

bool HeldRecord::is_held(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace corvane::fileops
