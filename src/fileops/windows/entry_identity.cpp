#include <windows.h>

#include "fileops/windows/entry_identity.h"

#include "fileops/file_failure.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/win_path.h"

#include <cstring>

namespace corvane::fileops::windows {

namespace {

std::wstring final_path(HANDLE handle, std::error_code& error) {
    constexpr DWORD kFlags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(),
                                                         static_cast<DWORD>(path.size()), kFlags);
        if (length == 0) {
            error = last_error();
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            error.clear();
            return path;
        }
        path.resize(length + 1);
    }
    error.assign(ERROR_INSUFFICIENT_BUFFER, std::system_category());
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

// The final path of the folder at `folder`, kept for the folder met last: a walk
// removes the entries of one folder after another.
std::wstring folder_final_path(const std::wstring& folder, std::error_code& error) {
    thread_local std::wstring known_folder;
    thread_local std::wstring known_final;
    if (folder == known_folder && !known_final.empty()) {
        error.clear();
        return known_final;
    }
    const FileHandle handle = open_entry(folder, FILE_READ_ATTRIBUTES);
    if (!handle) {
        error = last_error();
        return {};
    }
    std::wstring final = final_path(handle.get(), error);
    if (!error) {
        known_folder = folder;
        known_final = final;
    }
    return final;
}

bool same_text(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

} // namespace

std::error_code check_holds_entry(HANDLE entry, const std::wstring& path) {
    std::error_code error;
    const std::wstring held = final_path(entry, error);
    if (error) {
        return error;
    }
    const std::wstring folder = folder_final_path(folder_of(path), error);
    if (error) {
        return error;
    }
    const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
    if (!same_text(held, join(folder, name.c_str()))) {
        return make_error_code(FileErrc::link_not_removable);
    }
    return {};
}

std::optional<FolderId> identity_of(HANDLE handle) {
    FILE_ID_INFO id{};
    if (::GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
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
