#pragma once

#include <filesystem>
#include <system_error>

namespace corvane::fileops {

// Renames `from` to `to`, failing (never replacing) when anything exists at `to`, even
// something that appeared a moment ago: in one step of the file system where it can
// refuse to replace; elsewhere (ntfs-3g, NFS, some SMB servers) a file or link gets
// its new name with `link` before losing its old one, and a folder is renamed only
// once nothing is found at `to`, so at most an empty folder made in between is
// replaced.
std::error_code rename_no_replace(const std::filesystem::path& from,
                                  const std::filesystem::path& to);

} // namespace corvane::fileops
