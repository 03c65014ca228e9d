#include <windows.h>

#include "fileops/file_text.h"

#include "fileops/windows/file_handle.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

std::error_code read_file_text(const std::filesystem::path& path, std::string& text) {
    const windows::FileHandle file(::CreateFileW(
        windows::long_path(path).c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    FILE_ATTRIBUTE_TAG_INFO kind{};
    if (!file ||
        !::GetFileInformationByHandleEx(file.get(), FileAttributeTagInfo, &kind, sizeof kind)) {
        return windows::last_error();
    }
    if (kind.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    text.clear();
    char buffer[4096];
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) {
            return windows::last_error();
        }
        if (read == 0) {
            return {};
        }
        text.append(buffer, read);
    }
}

} // namespace corvane::fileops
