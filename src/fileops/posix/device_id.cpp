#include "fileops/device_id.h"

#include <cerrno>
#include <sys/stat.h>

namespace corvane::fileops {

std::optional<std::uint64_t> device_of(const std::filesystem::path& path, std::error_code& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    error.clear();
    return static_cast<std::uint64_t>(st.st_dev);
}

} // namespace corvane::fileops
