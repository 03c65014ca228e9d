#include "fileops/file_text.h"

#include "fileops/entry_type.h"
#include "fileops/posix/file_text_at.h"
#include "fileops/posix/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace corvane::fileops {

std::error_code read_file_text(const std::filesystem::path& path, std::string& text) {
    if (entry_type(path) != std::filesystem::file_type::regular) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return file ? std::error_code() : std::make_error_code(std::errc::io_error);
}

std::error_code read_file_text_through_links(const std::filesystem::path& path, std::size_t limit,
                                             std::string& text) {
    return posix::read_file_text_at(AT_FDCWD, path.c_str(), limit, text);
}

} // namespace corvane::fileops

namespace corvane::fileops::posix {

std::error_code read_file_text_at(int folder, const char* path, std::size_t limit,
                                  std::string& text) {
    const UniqueFd file(::openat(folder, path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file) {
        const int error = errno;
        return std::error_code(error == ENOTDIR ? ENOENT : error, std::generic_category());
    }
    struct stat state {};
    if (::fstat(file.get(), &state) != 0) {
        return std::error_code(errno, std::generic_category());
    }
    if (S_ISDIR(state.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (!S_ISREG(state.st_mode)) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    if (static_cast<std::uintmax_t>(state.st_size) > limit) {
        return std::make_error_code(std::errc::file_too_large);
    }
    text.resize(static_cast<std::size_t>(state.st_size));
    std::size_t done = 0;
    // A file that shrank meanwhile ends early; one that grew is read as it was.
    while (done < text.size()) {
        const ssize_t read = ::read(file.get(), text.data() + done, text.size() - done);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return std::error_code(errno, std::generic_category());
        }
        if (read == 0) {
            break;
        }
        done += static_cast<std::size_t>(read);
    }
    text.resize(done);
    return {};
}

} // namespace corvane::fileops::posix
