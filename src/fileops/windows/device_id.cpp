/*
 * Gives the volume identity of the entry at `path`, opened by handle with links followed, setting
 * `error` from the last system error when either the open or the identity lookup fails.
 */
#include <windows.h>

#include "fileops/device_id.h"

#include "fileops/windows/entry_identity.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

std::optional<std::uint64_t> device_of(const std::filesystem::path& path, std::error_code& error) {
    const windows::FileHandle handle(
        ::CreateFileW(windows::long_path(path).c_str(), FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    const auto identity = handle ? windows::identity_of(handle.get()) : std::nullopt;
    if (!identity) {
        error = windows::last_error();
        return std::nullopt;
    }
    // Cleared on success, so callers can test `error` and not just the result.
    error.clear();
    return identity->volume;
}

} // namespace corvane::fileops
