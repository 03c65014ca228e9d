/*
 * Gives the identity of the folder at a path, following links to it. It fails with ERROR_DIRECTORY
 * when the path names a file.
 */
#include <windows.h>

#include "fileops/folder_id.h"

#include "fileops/windows/entry_identity.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

std::optional<FolderId> folder_id(const std::filesystem::path& path, std::error_code& error) {
    const windows::FileHandle handle(
        ::CreateFileW(windows::long_path(path).c_str(), FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle || !::GetFileInformationByHandle(handle.get(), &info)) {
        error = windows::last_error();
        return std::nullopt;
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error.assign(ERROR_DIRECTORY, std::system_category());
        return std::nullopt;
    }
    // The identity comes from identity_of, which prefers the 64-bit volume serial. The information
    // read above serves only to check the folder attribute.
    const auto identity = windows::identity_of(handle.get());
    if (!identity) {
        error = windows::last_error();
        return std::nullopt;
    }
    // Cleared on success so that a failure from an earlier call does not linger.
    error.clear();
    return identity;
}

} // namespace corvane::fileops
