#pragma once

#include <filesystem>
#include <system_error>

namespace corvane::fileops::posix {

// Whether a failed rename that refuses to replace failed only because the file system
// cannot do one (ntfs-3g and other FUSE file systems, NFS, some SMB servers).
bool no_replace_unsupported(int error_number);

// The rename that never replaces, for file systems that cannot refuse to replace in
// one step. A file or link gets a second name and then loses its first (`link`
// refuses to replace anything); a folder is renamed only once nothing is found at
// `to`. Counts its own file steps beyond the first.
std::error_code rename_checked_first(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

} // namespace corvane::fileops::posix
