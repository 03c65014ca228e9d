/*
 * Classifies the entry at a path as missing, link, folder or file from its listing record, never
 * following a link.
 */
#include <windows.h>

#include "fileops/entry_type.h"

#include "fileops/windows/folder_listing.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

using std::filesystem::file_type;

file_type entry_type(const std::filesystem::path& path) {
    WIN32_FIND_DATAW entry;
    // Any failed lookup counts as not found, not only a missing entry.
    if (windows::look_at(windows::long_path(path), entry)) {
        return file_type::not_found;
    }
    if (windows::is_link(entry)) {
        return file_type::symlink;
    }
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? file_type::directory
                                                               : file_type::regular;
}

} // namespace corvane::fileops
