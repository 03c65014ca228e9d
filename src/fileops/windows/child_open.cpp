/*
 * Opens and classifies file-system entries through handles. open_child opens a name relative to a
 * held folder handle by calling NtCreateFile, which, together with RtlNtStatusToDosError, is
 * looked up in ntdll the first time it runs. open_folder_to_walk opens a walk's top folder by
 * path. kind_of and holds_real_folder then tell what a handle holds, so a caller can check that it
 * opened a real folder before walking it.
 */
#include <windows.h>

#include "fileops/windows/child_open.h"

#include "fileops/windows/folder_listing.h"
#include "fileops/windows/win_path.h"

#include <winternl.h>

namespace corvane::fileops::windows {

namespace {

// NtCreateFile and RtlNtStatusToDosError, asked of ntdll at run time: MSVC links no
// import library for ntdll by default, and this way both builds run the same code.
using NtCreateFileCall = LONG(NTAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES, PIO_STATUS_BLOCK,
                                      PLARGE_INTEGER, ULONG, ULONG, ULONG, ULONG, PVOID, ULONG);
using StatusToErrorCall = ULONG(NTAPI*)(LONG);

template <typename Call> Call from_ntdll(const char* name) {
    // GetProcAddress gives null when ntdll has no such export; open_child checks for that before
    // any call.
    return reinterpret_cast<Call>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), name)));
}

constexpr ULONG kOpenExisting = 0x1;          // FILE_OPEN
constexpr ULONG kSynchronousIo = 0x20;        // FILE_SYNCHRONOUS_IO_NONALERT
constexpr ULONG kForBackupIntent = 0x4000;    // FILE_OPEN_FOR_BACKUP_INTENT
constexpr ULONG kOpenReparsePoint = 0x200000; // FILE_OPEN_REPARSE_POINT
constexpr ULONG kCaseInsensitive = 0x40;      // OBJ_CASE_INSENSITIVE, as Win32 opens
constexpr LONG kStatusDeletePending = static_cast<LONG>(0xC0000056);

} // namespace

std::error_code open_child(HANDLE folder, std::wstring_view name, DWORD access, DWORD sharing,
                           FileHandle& child) {
    // Both lookups happen once per process, on the first call; if either fails, every later call
    // returns ERROR_CALL_NOT_IMPLEMENTED without touching the system.
    static const auto create = from_ntdll<NtCreateFileCall>("NtCreateFile");
    static const auto to_error = from_ntdll<StatusToErrorCall>("RtlNtStatusToDosError");
    if (!create || !to_error) {
        return {ERROR_CALL_NOT_IMPLEMENTED, std::system_category()};
    }
    UNICODE_STRING text{};
    text.Buffer = const_cast<PWSTR>(name.data());
    // UNICODE_STRING lengths count bytes and need no terminator: a five-character name gives
    // Length 10.
    text.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    text.MaximumLength = text.Length;
    OBJECT_ATTRIBUTES object{};
    object.Length = sizeof object;
    // With a root directory set, the name is resolved relative to that handle, so no path above
    // the folder is looked up again.
    object.RootDirectory = folder;
    object.ObjectName = &text;
    object.Attributes = kCaseInsensitive;
    IO_STATUS_BLOCK io{};
    HANDLE opened = INVALID_HANDLE_VALUE;
    // FILE_OPEN fails rather than create a missing entry; backup intent matters only for a caller
    // that holds the backup or restore privilege.
    const LONG status = create(&opened, access, &object, &io, nullptr, 0, sharing, kOpenExisting,
                               kSynchronousIo | kForBackupIntent | kOpenReparsePoint, nullptr, 0);
    // A non-negative status is success; warnings count as success too.
    if (status >= 0) {
        child.reset(opened);
        return {};
    }
    // The error is also set as the thread's last error, so a caller that reads last_error()
    // afterwards sees the same value.
    const DWORD error = status == kStatusDeletePending ? ERROR_DELETE_PENDING : to_error(status);
    ::SetLastError(error);
    return {static_cast<int>(error), std::system_category()};
}

FileHandle open_folder_to_walk(const std::wstring& path) {
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder at all; the handle is
    // invalid on failure and callers must test it.
    return FileHandle(
        ::CreateFileW(path.c_str(), kFolderWalkAccess, kHeldFolderSharing, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

std::error_code kind_of(HANDLE handle, FILE_ATTRIBUTE_TAG_INFO& kind) {
    // `kind` is filled only on success; on failure the last error is returned.
    if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &kind, sizeof kind)) {
        return last_error();
    }
    return {};
}

bool holds_real_folder(HANDLE handle) {
    FILE_ATTRIBUTE_TAG_INFO kind{};
    // A handle whose kind cannot be read counts as not holding a real folder.
    return !kind_of(handle, kind) && (kind.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !is_link(kind.FileAttributes, kind.ReparseTag);
}

} // namespace corvane::fileops::windows
