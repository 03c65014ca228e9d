#include "fileops/entry_type.h"

namespace corvane::fileops {

std::filesystem::file_type entry_type(const std::filesystem::path& path) {
    std::error_code error;
    const auto type = std::filesystem::symlink_status(path, error).type();
    return type == std::filesystem::file_type::none ? std::filesystem::file_type::not_found : type;
}

} // namespace corvane::fileops
