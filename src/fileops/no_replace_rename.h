#pragma once

#include <filesystem>
#include <system_error>

namespace corvane::fileops {

// Renames `from` to `to` in one step of the file system, failing (never replacing)
// when anything exists at `to`, even something that appeared a moment ago. Where the
// system has no such rename, it fails with std::errc::function_not_supported.
std::error_code rename_no_replace(const std::filesystem::path& from,
                                  const std::filesystem::path& to);

} // namespace corvane::fileops
