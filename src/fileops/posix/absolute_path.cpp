#include "fileops/absolute_path.h"

namespace corvane::fileops {

std::filesystem::path absolute_path(const std::filesystem::path& path) {
    return std::filesystem::absolute(path);
}

} // namespace corvane::fileops
