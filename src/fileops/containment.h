#pragma once

#include <filesystem>

namespace corvane::fileops {

// Whether `path`, or where it does not exist yet its nearest existing folder above,
// is the folder `folder` or lies inside it. Folders are compared by identity, not by
// name, so links and other spellings on the way are seen through. False when it
// cannot be told.
bool lies_within(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace corvane::fileops
