#include "fileops/single_removal.h"

namespace corvane::fileops {

std::error_code remove_single_entry(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return error;
}

} // namespace corvane::fileops
