/*
 * Tells whether a refused rename should become a copy: a cross-device refusal, or the system's
 * not-same-device or path-not-found code.
 */
#include <windows.h>

#include "fileops/rename_fallback.h"

namespace corvane::fileops {

bool rename_needs_copy(const std::error_code& refused) {
    if (refused == std::errc::cross_device_link) {
        return true;
    }
    return refused.category() == std::system_category() &&
           (refused.value() == ERROR_NOT_SAME_DEVICE || refused.value() == ERROR_PATH_NOT_FOUND);
}

} // namespace corvane::fileops
