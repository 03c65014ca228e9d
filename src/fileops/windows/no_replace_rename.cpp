#include <windows.h>

#include "fileops/no_replace_rename.h"

#include "fileops/file_steps.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

// Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists, and
// without MOVEFILE_COPY_ALLOWED it never turns into a copy across volumes.
std::error_code rename_no_replace(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    file_step();
    if (::MoveFileExW(windows::long_path(from).c_str(), windows::long_path(to).c_str(), 0)) {
        return {};
    }
    return windows::last_error();
}

} // namespace corvane::fileops
