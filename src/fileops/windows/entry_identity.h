#pragma once

#include <windows.h>

#include "fileops/folder_id.h"

#include <optional>
#include <string>
#include <system_error>

namespace corvane::fileops::windows {

// Whether the handle `entry`, opened at the long path `path` without following
// links, holds the entry of that name itself: its final path must be its folder's
// final path with the entry's name. Under Wine and Proton a Unix link to a file is
// listed and opened as a plain file, the file it points to, whose final path lies
// elsewhere: then FileErrc::link_not_removable. Comparing against the folder's own
// final path keeps short names, substituted drives and links above the mod folder
// from telling the same entry apart from itself.
std::error_code check_holds_entry(HANDLE entry, const std::wstring& path);

// The volume (its 64-bit serial number, which cloned disks do not share as they
// share the 32-bit one) and the file id of what `handle` holds.
std::optional<FolderId> identity_of(HANDLE handle);

} // namespace corvane::fileops::windows
