/*
 * Copies a symbolic link or junction without following either. The source's basic info and raw
 * reparse data are read first. A symbolic link is then made again from its substitute name, and a
 * junction by setting the same reparse data on a new empty folder. The source's times are put on
 * the new entry last. If that step fails, the new entry is removed again, so a failed copy leaves
 * nothing at the target.
 */
#include <windows.h>

#include "fileops/windows/link_copy.h"

#include "fileops/file_failure.h"
#include "fileops/windows/entry_removal.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/win_path.h"

#include <cstddef>
#include <cstring>
#include <vector>
#include <winioctl.h>

#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif

namespace corvane::fileops::windows {

namespace {

// The head of a symbolic link's reparse data, as the file system lays it out (the
// driver kit's REPARSE_DATA_BUFFER, which the ordinary headers do not declare).
struct SymlinkReparseHead {
    DWORD tag;
    WORD data_length;
    WORD reserved;
    WORD substitute_offset;
    WORD substitute_length;
    WORD print_offset;
    WORD print_length;
    // Only a symbolic link's layout has this field. A junction's data is never parsed through this
    // head; it is written back whole.
    ULONG flags;
};
constexpr ULONG kSymlinkRelative = 1; // SYMLINK_FLAG_RELATIVE

struct Reparse {
    std::vector<BYTE> data;
    FILE_BASIC_INFO info{};
};

// Opens the entry itself, not what it points to, and fills both the basic info and the raw reparse
// data; any failing call returns the last system error.
std::error_code read_reparse(const std::wstring& path, Reparse& reparse) {
    const FileHandle link = open_entry(path, FILE_READ_ATTRIBUTES);
    if (!link) {
        return last_error();
    }
    if (!::GetFileInformationByHandleEx(link.get(), FileBasicInfo, &reparse.info,
                                        sizeof reparse.info)) {
        return last_error();
    }
    // No reparse point's data is larger than this, so one call reads it all; the buffer is then
    // trimmed to the size returned.
    reparse.data.resize(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD size = 0;
    if (!::DeviceIoControl(link.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, reparse.data.data(),
                           static_cast<DWORD>(reparse.data.size()), &size, nullptr)) {
        return last_error();
    }
    reparse.data.resize(size);
    return {};
}

// The target a symbolic link holds: its substitute name, as the system follows it
// (the print name is for display only). An absolute one is written in the object
// manager's form, \??\X:\... or \??\UNC\..., which is \\?\ in Win32 terms.
std::wstring symlink_text(const std::vector<BYTE>& data) {
    SymlinkReparseHead head{};
    if (data.size() < sizeof head) {
        return {};
    }
    std::memcpy(&head, data.data(), sizeof head);
    const std::size_t offset = head.substitute_offset;
    const std::size_t length = head.substitute_length / sizeof(wchar_t);
    // Offset and length are in bytes, counted from the end of the head. With offset 0 and length
    // 20, ten characters are read from bytes 20 to 39, so the data must hold at least 40 bytes.
    if (sizeof head + offset + length * sizeof(wchar_t) > data.size()) {
        return {};
    }
    std::wstring text(length, L'\0');
    std::memcpy(text.data(), data.data() + sizeof head + offset, length * sizeof(wchar_t));
    // A relative target is kept as written, so it resolves from the new link's own folder.
    if (!(head.flags & kSymlinkRelative) && text.rfind(L"\\??\\", 0) == 0) {
        text.replace(0, 4, L"\\\\?\\");
    }
    return text;
}

std::error_code make_symlink(const std::wstring& to, const Reparse& reparse) {
    const std::wstring text = symlink_text(reparse.data);
    if (text.empty()) {
        return make_error_code(FileErrc::unsupported_entry);
    }
    // The link is marked as a folder link when the source link is one, whether or not its target
    // exists now.
    const DWORD kind =
        (reparse.info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
    if (::CreateSymbolicLinkW(to.c_str(), text.c_str(),
                              kind | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        return {};
    }
    // Systems before Windows 10 1703 refuse the flag itself.
    if (::GetLastError() == ERROR_INVALID_PARAMETER &&
        ::CreateSymbolicLinkW(to.c_str(), text.c_str(), kind)) {
        return {};
    }
    return last_error();
}

std::error_code make_junction(const std::wstring& to, Reparse& reparse) {
    // The folder is made new, so it is empty, which setting a junction's reparse data on it
    // requires.
    if (!::CreateDirectoryW(to.c_str(), nullptr)) {
        return last_error();
    }
    const FileHandle junction = open_entry(to, GENERIC_WRITE);
    DWORD ignored = 0;
    if (!junction || !::DeviceIoControl(
                         junction.get(), FSCTL_SET_REPARSE_POINT, reparse.data.data(),
                         static_cast<DWORD>(reparse.data.size()), nullptr, 0, &ignored, nullptr)) {
        const std::error_code error = last_error();
        ::RemoveDirectoryW(to.c_str()); // still an empty folder of our own
        return error;
    }
    return {};
}

std::error_code copy_times(const std::wstring& to, const FILE_BASIC_INFO& from) {
    const FileHandle link = open_entry(to, FILE_WRITE_ATTRIBUTES);
    FILE_BASIC_INFO times = from;
    times.FileAttributes = 0; // left as made
    if (!link || !::SetFileInformationByHandle(link.get(), FileBasicInfo, &times, sizeof times)) {
        return last_error();
    }
    return {};
}

} // namespace

// Any error from reading the source, checking its tag or making the link is returned as it is.
std::error_code copy_link(const std::wstring& from, const std::wstring& to) {
    Reparse reparse;
    if (const std::error_code error = read_reparse(from, reparse)) {
        return error;
    }
    // Data shorter than a tag has nothing to tell the kind by.
    if (reparse.data.size() < sizeof(DWORD)) {
        return make_error_code(FileErrc::unsupported_entry);
    }
    DWORD tag = 0;
    std::memcpy(&tag, reparse.data.data(), sizeof tag);
    // Any tag other than the two below stays refused with this error.
    std::error_code error = make_error_code(FileErrc::unsupported_entry);
    if (tag == IO_REPARSE_TAG_SYMLINK) {
        error = make_symlink(to, reparse);
    } else if (tag == IO_REPARSE_TAG_MOUNT_POINT) {
        error = make_junction(to, reparse);
    }
    if (error) {
        return error;
    }
    if (const std::error_code times = copy_times(to, reparse.info)) {
        remove_entry(to, true); // no link of this copy is left behind
        return times;
    }
    return {};
}

} // namespace corvane::fileops::windows
