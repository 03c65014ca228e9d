#include <windows.h>

#include "fileops/absolute_path.h"

#include "fileops/windows/win_path.h"

namespace corvane::fileops {

// Built name by name by the \\?\ builder, then shown without its prefix.
std::filesystem::path absolute_path(const std::filesystem::path& path) {
    return windows::user_path(windows::long_path(path));
}

} // namespace corvane::fileops
