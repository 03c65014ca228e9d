#pragma once

#include <windows.h>

#include "fileops/windows/file_handle.h"

#include <string_view>
#include <system_error>

namespace corvane::fileops::windows {

// What a walk asks of a folder it lists: to read its entries and to know it.
inline constexpr DWORD kFolderWalkAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
// How a walk shares a folder it holds: others may read and write in it, but neither
// rename nor remove it, nor put anything in its place, until the walk lets go.
inline constexpr DWORD kHeldFolderSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens the entry `name` of the folder that `folder` holds, relative to that handle
// (NtCreateFile with it as the root directory), so no path is resolved again: an
// entry swapped meanwhile for a link or junction opens as that link itself
// (FILE_OPEN_REPARSE_POINT), never as what it leads to, and a folder above renamed
// meanwhile changes nothing. `access` must hold SYNCHRONIZE. A pending delete is
// ERROR_DELETE_PENDING (Win32 calls it access denied); other failures are the Win32
// error for the system's status.
std::error_code open_child(HANDLE folder, std::wstring_view name, DWORD access, DWORD sharing,
                           FileHandle& child);

// Opens the folder at the long path `path` itself (a link or junction there is
// opened as such) for a walk, shared as kHeldFolderSharing.
FileHandle open_folder_to_walk(const std::wstring& path);

// What the system says of the entry `handle` holds: its attributes and reparse tag.
std::error_code kind_of(HANDLE handle, FILE_ATTRIBUTE_TAG_INFO& kind);

// Whether `handle` holds a real folder, not a link or junction to one.
bool holds_real_folder(HANDLE handle);

} // namespace corvane::fileops::windows
