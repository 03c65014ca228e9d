#pragma once

#include <windows.h>

#include "fileops/folder_id.h"

#include <optional>
#include <string>
#include <system_error>

namespace corvane::fileops::windows {

// Whether the handle `entry`, opened at the long path `path` without following
// links, holds the entry of that name itself: the name the system gives the handle
// within its volume must be its folder's with the entry's name. Under Wine and Proton
// a Unix link to a file is listed and opened as a plain file, the file it points to,
// whose name lies elsewhere: then FileErrc::link_not_removable. Comparing with the
// folder's own name, asked the same way, keeps short names, substituted drives and
// links above the mod folder from telling an entry apart from itself. (The volume's
// name is left out: GetFinalPathNameByHandleW fails past 260 characters under Wine.)
// Under Wine, which gives names back without trailing dots and spaces, names are
// compared without them.
std::error_code check_holds_entry(HANDLE entry, const std::wstring& path);
// The same for an entry opened as `name` relative to the handle `folder`.
std::error_code check_holds_entry(HANDLE entry, HANDLE folder, const wchar_t* name);

// The volume (its 64-bit serial number, which cloned disks do not share as they
// share the 32-bit one) and the file id of what `handle` holds.
std::optional<FolderId> identity_of(HANDLE handle);

} // namespace corvane::fileops::windows
