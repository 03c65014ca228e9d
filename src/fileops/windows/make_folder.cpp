/*
 * Creates one folder at a path's long form. The system's "exists" and "not found" codes become
 * generic errors that callers can compare portably; any other code is returned in the system
 * category.
 */
#include <windows.h>

#include "fileops/make_folder.h"

#include "fileops/file_steps.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

std::error_code make_folder(const std::filesystem::path& path) {
    file_step();
    if (::CreateDirectoryW(windows::long_path(path).c_str(), nullptr)) {
        return {};
    }
    switch (const DWORD error = ::GetLastError()) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return std::make_error_code(std::errc::file_exists);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    default:
        return {static_cast<int>(error), std::system_category()};
    }
}

} // namespace corvane::fileops
