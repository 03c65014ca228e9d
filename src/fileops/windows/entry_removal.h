#pragma once

#include <windows.h>

#include <string>
#include <system_error>

namespace corvane::fileops::windows {

// Removes the one entry at the long path `path` (a file, an empty folder, or a link
// or junction itself), through a handle to the entry, never to what it points to.
// The handle must hold the entry of that name itself (see check_holds_entry), else it
// is left alone. A READONLY attribute is cleared only where the system has no delete
// that ignores it, put back if the removal fails, and put back at once for a file
// with other names. Sharing refusals that pass by themselves are waited out.
// With `expect_link`, an entry that opens as something other than a reparse point is
// left alone: the system followed the link, and removing that would remove its
// target.
std::error_code remove_entry(const std::wstring& path, bool expect_link);

// Removes the entry `name` of the folder `folder` holds as remove_entry does, opened
// relative to that handle (see open_child), so no path is resolved on the way.
std::error_code remove_child(HANDLE folder, const wchar_t* name, bool expect_link);

} // namespace corvane::fileops::windows
