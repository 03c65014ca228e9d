#pragma once

#include <windows.h>

#include <system_error>

namespace corvane::fileops::windows {

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers do not declare.
inline constexpr int kDiskQuotaExceeded = 1295;

// Whether a file copy failed with `error` because of where it was going (the target's
// drive is full, or its quota spent) rather than what it was copying: then the
// failure names the target.
inline bool target_refused(const std::error_code& error) {
    return error.category() == std::system_category() &&
           (error.value() == ERROR_DISK_FULL || error.value() == ERROR_HANDLE_DISK_FULL ||
            error.value() == kDiskQuotaExceeded);
}

} // namespace corvane::fileops::windows
