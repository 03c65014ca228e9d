#include <windows.h>

#include "fileops/windows/entry_removal.h"

#include "fileops/file_failure.h"
#include "fileops/file_steps.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/folder_listing.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops::windows {

namespace {

// Windows 10 1809's way of deleting, declared here because headers declare it only
// for builds that require that version; older systems refuse it and are handled.
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);
constexpr DWORD kDispositionDelete = 0x1;
constexpr DWORD kDispositionPosixSemantics = 0x2;
constexpr DWORD kDispositionIgnoreReadOnly = 0x10;
struct DispositionInfoEx {
    DWORD flags;
};

bool set_attributes(HANDLE handle, DWORD attributes) {
    FILE_BASIC_INFO info{}; // zero times leave the times as they are
    info.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(handle, FileBasicInfo, &info, sizeof info) != 0;
}

} // namespace

std::error_code remove_entry(const std::wstring& path, bool expect_link) {
    file_step();
    const FileHandle entry =
        open_entry(path, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES);
    if (!entry) {
        return last_error();
    }
    FILE_ATTRIBUTE_TAG_INFO kind{};
    if (!::GetFileInformationByHandleEx(entry.get(), FileAttributeTagInfo, &kind, sizeof kind)) {
        return last_error();
    }
    if (expect_link && !is_link(kind.FileAttributes, kind.ReparseTag)) {
        return make_error_code(FileErrc::link_not_removable);
    }
    // Where the system can, the name goes at once, even while others hold the file
    // open, and a READONLY attribute does not stop it: the attribute belongs to the
    // file, which may have other names outside the mod.
    DispositionInfoEx at_once{kDispositionDelete | kDispositionPosixSemantics |
                              kDispositionIgnoreReadOnly};
    if (::SetFileInformationByHandle(entry.get(), kFileDispositionInfoEx, &at_once,
                                     sizeof at_once)) {
        return {};
    }
    const DWORD refused = ::GetLastError();
    if (refused != ERROR_INVALID_PARAMETER && refused != ERROR_NOT_SUPPORTED &&
        refused != ERROR_INVALID_FUNCTION) {
        return {static_cast<int>(refused), std::system_category()};
    }
    const bool read_only = (kind.FileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (read_only && !set_attributes(entry.get(), kind.FileAttributes & ~FILE_ATTRIBUTE_READONLY)) {
        return last_error();
    }
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!::SetFileInformationByHandle(entry.get(), FileDispositionInfo, &disposition,
                                      sizeof disposition)) {
        const std::error_code error = last_error();
        if (read_only) {
            set_attributes(entry.get(), kind.FileAttributes);
        }
        return error;
    }
    return {};
}

} // namespace corvane::fileops::windows
