#include <windows.h>

#include "fileops/windows/entry_removal.h"

#include "fileops/file_failure.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/folder_listing.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops::windows {

namespace {

bool set_attributes(HANDLE handle, DWORD attributes) {
    FILE_BASIC_INFO info{}; // zero times leave the times as they are
    info.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(handle, FileBasicInfo, &info, sizeof info) != 0;
}

} // namespace

std::error_code remove_entry(const std::wstring& path, bool expect_link) {
    const FileHandle entry =
        open_entry(path, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES);
    if (!entry) {
        return last_error();
    }
    FILE_BASIC_INFO info{};
    if (!::GetFileInformationByHandleEx(entry.get(), FileBasicInfo, &info, sizeof info)) {
        return last_error();
    }
    if (expect_link && !is_reparse_point(info.FileAttributes)) {
        return make_error_code(FileErrc::link_not_removable);
    }
    const bool read_only = (info.FileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (read_only && !set_attributes(entry.get(), info.FileAttributes & ~FILE_ATTRIBUTE_READONLY)) {
        return last_error();
    }
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!::SetFileInformationByHandle(entry.get(), FileDispositionInfo, &disposition,
                                      sizeof disposition)) {
        const std::error_code error = last_error();
        if (read_only) {
            set_attributes(entry.get(), info.FileAttributes);
        }
        return error;
    }
    return {};
}

} // namespace corvane::fileops::windows
