/*
 * Collects the names of one folder's entries, without "." and "..", into a NameList.
 */
#include <windows.h>

#include "fileops/entry_names.h"

#include "fileops/windows/folder_listing.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

std::error_code list_entry_names(const std::filesystem::path& folder, NameList& names) {
    windows::FolderListing listing(windows::long_path(folder));
    WIN32_FIND_DATAW entry;
    while (listing.next(entry)) {
        names.add(entry.cFileName);
    }
    // Empty both at a normal end and for a folder with no entries at all.
    return listing.error();
}

} // namespace corvane::fileops
