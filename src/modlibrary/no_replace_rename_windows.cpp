#include "modlibrary/no_replace_rename.h"

#include <windows.h>

namespace corvane {

// Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists, and
// without MOVEFILE_COPY_ALLOWED it never turns into a copy across volumes.
std::error_code rename_no_replace(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), 0)) {
        return {};
    }
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

} // namespace corvane
