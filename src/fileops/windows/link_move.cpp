/*
 * Moves a link by copying it to the target and then removing the source. When the source cannot be
 * removed, the copy is removed again, so the link stays in one place only.
 */
#include <windows.h>

#include "fileops/link_move.h"

#include "fileops/windows/entry_removal.h"
#include "fileops/windows/folder_listing.h"
#include "fileops/windows/link_copy.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

// Returns false with `error` set when the path cannot be looked at.
bool is_link(const fs::path& path, std::error_code& error) {
    WIN32_FIND_DATAW entry;
    error = windows::look_at(windows::long_path(path), entry);
    return !error && windows::is_link(entry);
}

std::optional<FileFailure> move_link(const fs::path& source, const fs::path& target) {
    const std::wstring from = windows::long_path(source);
    const std::wstring to = windows::long_path(target);
    if (const std::error_code error = windows::copy_link(from, to)) {
        return FileFailure{error, target};
    }
    if (const std::error_code error = windows::remove_entry(from, true)) {
        windows::remove_entry(to, true);
        return FileFailure{error, source};
    }
    return std::nullopt;
}

} // namespace corvane::fileops
