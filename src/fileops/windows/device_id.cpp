#include <windows.h>

#include "fileops/device_id.h"

#include "fileops/windows/file_handle.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

std::optional<std::uint64_t> device_of(const std::filesystem::path& path, std::error_code& error) {
    const windows::FileHandle handle =
        windows::open_entry(windows::long_path(path), FILE_READ_ATTRIBUTES);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle || !::GetFileInformationByHandle(handle.get(), &info)) {
        error = windows::last_error();
        return std::nullopt;
    }
    error.clear();
    return info.dwVolumeSerialNumber;
}

} // namespace corvane::fileops
