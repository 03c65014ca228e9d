#include <windows.h>

#include "fileops/sub_folders.h"

#include "fileops/windows/file_handle.h"
#include "fileops/windows/folder_listing.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

namespace {

// Whether the link or junction at `path` leads to a folder: opened without
// FILE_FLAG_OPEN_REPARSE_POINT, the system follows it; a dangling one does not open.
bool leads_to_folder(const std::wstring& path) {
    const windows::FileHandle target(::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    FILE_BASIC_INFO info{};
    return target &&
           ::GetFileInformationByHandleEx(target.get(), FileBasicInfo, &info, sizeof info) &&
           (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

std::optional<FileFailure> list_sub_folders(const std::filesystem::path& folder, NameList& names) {
    const std::wstring path = windows::long_path(folder);
    windows::FolderListing listing(path);
    WIN32_FIND_DATAW entry;
    while (listing.next(entry)) {
        if (windows::is_real_folder(entry) ||
            (windows::is_link(entry) && leads_to_folder(windows::join(path, entry.cFileName)))) {
            names.add(entry.cFileName);
        }
    }
    if (listing.error()) {
        return FileFailure{listing.error(), folder};
    }
    return std::nullopt;
}

} // namespace corvane::fileops
