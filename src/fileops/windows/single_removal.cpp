/*
 * Removes one entry through its long path form, passing false as remove_entry's second argument.
 */
#include <windows.h>

#include "fileops/single_removal.h"

#include "fileops/windows/entry_removal.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

std::error_code remove_single_entry(const std::filesystem::path& path) {
    return windows::remove_entry(windows::long_path(path), false);
}

} // namespace corvane::fileops
