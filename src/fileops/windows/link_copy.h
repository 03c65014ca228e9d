#pragma once

#include <string>
#include <system_error>

namespace corvane::fileops::windows {

// Makes at `to` a link equal to the link or junction at `from` (both long paths),
// with its times, never following either. A junction is copied with its reparse
// data; a symbolic link is made again with CreateSymbolicLinkW from the text it holds
// (which Developer Mode allows without administrator rights). Any other kind of
// reparse point is refused as an entry that is not copied.
std::error_code copy_link(const std::wstring& from, const std::wstring& to);

} // namespace corvane::fileops::windows
