/*
 * RAII owners for a POSIX descriptor and a directory stream, plus two helpers that make them: both
 * owners are move-only and treat -1 or null as holding nothing, closing what they hold on reset or
 * destruction. A descriptor opened with open_folder_at can be handed to stream_of, after which the
 * stream alone owns it. Moving from an owner leaves it empty, so only one owner ever closes a
 * given descriptor.
 */
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace corvane::fileops::posix {

// Owns a POSIX file descriptor.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // Self-move keeps the descriptor: the exchange empties fd_ first, so reset finds nothing to
    // close and then takes the old value back.
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

// Owns a directory stream, which owns its descriptor.
class UniqueDir {
public:
    UniqueDir() = default;
    explicit UniqueDir(DIR* dir) : dir_(dir) {}
    UniqueDir(UniqueDir&& other) noexcept : dir_(std::exchange(other.dir_, nullptr)) {}
    UniqueDir& operator=(UniqueDir&& other) noexcept {
        reset(std::exchange(other.dir_, nullptr));
        return *this;
    }
    UniqueDir(const UniqueDir&) = delete;
    UniqueDir& operator=(const UniqueDir&) = delete;
    ~UniqueDir() { reset(); }

    DIR* get() const { return dir_; }
    // The descriptor stays owned by the stream and is closed by closedir; closing it separately
    // would close it twice.
    int fd() const { return ::dirfd(dir_); }
    void reset(DIR* dir = nullptr) {
        if (dir_) {
            ::closedir(dir_);
        }
        dir_ = dir;
    }

private:
    DIR* dir_ = nullptr;
};

// Opens a folder below `parent` without following a link in its last component.
inline UniqueFd open_folder_at(int parent, const char* name) {
    // O_NOFOLLOW makes a link at `name` fail with ELOOP, and O_DIRECTORY makes a file fail with
    // ENOTDIR; the result is empty on failure, with errno set.
    return UniqueFd(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// A directory stream over the folder `fd`, taking ownership of `fd`.
inline UniqueDir stream_of(UniqueFd fd) {
    // On success the stream owns the descriptor, so it is released from `fd`; on failure `fd`
    // still owns it and closes it when this function returns.
    DIR* dir = ::fdopendir(fd.get());
    if (dir) {
        fd.release();
    }
    return UniqueDir(dir);
}

inline bool is_dot_or_dot_dot(const char* name) {
    // name[2] is read only when name[1] is '.', so the check never reads past the terminator of a
    // one-character name.
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

} // namespace corvane::fileops::posix
