#include <windows.h>

#include "fileops/windows/entry_identity.h"

#include "fileops/file_failure.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/win_path.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace corvane::fileops::windows {

namespace {

// The path of what `handle` holds within its volume, as the system names it: the
// file's own name, never a link's that led to it.
std::wstring name_in_volume(HANDLE handle, std::error_code& error) {
    std::vector<std::uint64_t> buffer(1024); // aligned for FILE_NAME_INFO
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto* info = reinterpret_cast<FILE_NAME_INFO*>(buffer.data());
        const DWORD size = static_cast<DWORD>(buffer.size() * sizeof buffer[0]);
        if (::GetFileInformationByHandleEx(handle, FileNameInfo, info, size)) {
            error.clear();
            return std::wstring(info->FileName, info->FileNameLength / sizeof(wchar_t));
        }
        if (::GetLastError() != ERROR_MORE_DATA) {
            break;
        }
        buffer.resize(buffer.size() * 4);
    }
    error = last_error();
    return {};
}

// The folder that holds the entry at the long path `path`; a drive's root keeps its
// backslash, without which it would name the volume itself.
std::wstring folder_of(const std::wstring& path) {
    std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
    if (!folder.empty() && folder.back() == L':') {
        folder += L'\\';
    }
    return folder;
}

// The name within its volume of the folder at `folder`, kept for the folder met
// last: a walk removes the entries of one folder after another.
std::wstring folder_name_in_volume(const std::wstring& folder, std::error_code& error) {
    thread_local std::wstring known_folder;
    thread_local std::wstring known_name;
    if (folder == known_folder && !known_name.empty()) {
        error.clear();
        return known_name;
    }
    const FileHandle handle = open_entry(folder, FILE_READ_ATTRIBUTES);
    if (!handle) {
        error = last_error();
        return {};
    }
    std::wstring name = name_in_volume(handle.get(), error);
    if (!error) {
        known_folder = folder;
        known_name = name;
    }
    return name;
}

bool same_text(std::wstring_view a, std::wstring_view b) {
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Wine gives back names without their trailing dots and spaces, and not even the same
// way for a folder and for the entries in it ("a.." as "a", its entries as "a.\f").
bool names_come_back_changed() {
    static const bool wine = [] {
        const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
        return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

// The names of `path`, each without trailing dots and spaces and empty names left out,
// as Wine's names can be compared.
std::vector<std::wstring_view> loose_names(std::wstring_view path) {
    std::vector<std::wstring_view> names;
    while (!path.empty()) {
        const std::size_t end = path.find(L'\\');
        std::wstring_view name = path.substr(0, end);
        path = end == std::wstring_view::npos ? std::wstring_view() : path.substr(end + 1);
        const std::size_t kept = name.find_last_not_of(L". ");
        if (kept != std::wstring_view::npos) {
            names.push_back(name.substr(0, kept + 1));
        }
    }
    return names;
}

bool same_path(std::wstring_view held, std::wstring_view expected) {
    if (!names_come_back_changed()) {
        return same_text(held, expected);
    }
    const auto a = loose_names(held);
    const auto b = loose_names(expected);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_text);
}

// Whether the name within its volume of what `entry` holds is `expected`.
std::error_code holds_entry_named(HANDLE entry, const std::wstring& expected) {
    std::error_code error;
    const std::wstring held = name_in_volume(entry, error);
    if (error) {
        return error;
    }
    if (!same_path(held, expected)) {
        return make_error_code(FileErrc::link_not_removable);
    }
    return {};
}

} // namespace

std::error_code check_holds_entry(HANDLE entry, const std::wstring& path) {
    std::error_code error;
    const std::wstring folder = folder_name_in_volume(folder_of(path), error);
    if (error) {
        return error;
    }
    const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
    return holds_entry_named(entry, join(folder, name.c_str()));
}

std::error_code check_holds_entry(HANDLE entry, HANDLE folder, const wchar_t* name) {
    std::error_code error;
    const std::wstring folder_name = name_in_volume(folder, error);
    if (error) {
        return error;
    }
    return holds_entry_named(entry, join(folder_name, name));
}

std::optional<FolderId> identity_of(HANDLE handle) {
    FILE_ID_INFO id{};
    // Wine answers with a serial of 0 for every volume: then the 32-bit one.
    if (::GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id) &&
        id.VolumeSerialNumber != 0) {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        static_assert(sizeof id.FileId.Identifier == 2 * sizeof low);
        std::memcpy(&low, id.FileId.Identifier, sizeof low);
        std::memcpy(&high, id.FileId.Identifier + sizeof low, sizeof high);
        return FolderId{id.VolumeSerialNumber, low ^ high}; // NTFS's ids fill the low half
    }
    // Systems before Windows 8 and file systems that do not answer: the 32-bit serial.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) {
        return std::nullopt;
    }
    return FolderId{info.dwVolumeSerialNumber,
                    (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

} // namespace corvane::fileops::windows
