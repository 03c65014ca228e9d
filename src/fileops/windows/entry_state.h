#pragma once

#include <windows.h>

#include "fileops/copy_record.h"
#include "fileops/windows/folder_listing.h"

#include <string>

namespace corvane::fileops::windows {

// What decides whether an entry changed since it was copied: its kind, and for files
// and links their size and last write time. A folder's own time changes as its
// entries go, so only its kind counts.
inline CopyRecord::State entry_state(const WIN32_FIND_DATAW& entry) {
    CopyRecord::State state;
    state.type = is_link(entry) ? 2 : (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
    if (state.type != 1) {
        state.size = (std::uint64_t{entry.nFileSizeHigh} << 32) | entry.nFileSizeLow;
        state.modified_ns =
            static_cast<std::int64_t>((std::uint64_t{entry.ftLastWriteTime.dwHighDateTime} << 32) |
                                      entry.ftLastWriteTime.dwLowDateTime);
    }
    return state;
}

// The key of an entry in a CopyRecord: its path below the top of the tree, the same
// for the copy and for the removal that follows it.
inline std::string entry_key(const std::wstring& path, const std::wstring& top) {
    const std::wstring relative = path.substr(top.size());
    return std::string(reinterpret_cast<const char*>(relative.data()),
                       relative.size() * sizeof(wchar_t));
}

} // namespace corvane::fileops::windows
