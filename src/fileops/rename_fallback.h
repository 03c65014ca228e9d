#pragma once

#include <system_error>

namespace corvane::fileops {

// Whether a folder whose rename failed with `refused` is to be copied instead: only
// when the target lies on another volume, or in a folder still to be made (which the
// copy makes). Any other refusal (an open file, permissions, a name taken) would
// refuse the copy's own renames too, after copying the whole mod for nothing.
bool rename_needs_copy(const std::error_code& refused);

} // namespace corvane::fileops
