#include <windows.h>

#include "fileops/no_replace_rename.h"

#include "fileops/file_steps.h"
#include "fileops/windows/retry.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

// Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists, and
// without MOVEFILE_COPY_ALLOWED it never turns into a copy across volumes.
std::error_code rename_no_replace(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    file_step();
    const std::wstring source = windows::long_path(from);
    const std::wstring target = windows::long_path(to);
    // A folder cannot be renamed while something in it is open without sharing, as a
    // scanner or the indexer has a fresh copy for a moment.
    return windows::with_retries(
        [&] {
            return ::MoveFileExW(source.c_str(), target.c_str(), 0) ? std::error_code()
                                                                    : windows::last_error();
        },
        windows::AccessDenied::passes);
}

} // namespace corvane::fileops
