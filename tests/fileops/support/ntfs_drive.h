#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane::fileops::testing {

// An NTFS file system, as Linux players mount a Windows drive through ntfs-3g: made in
// an image file and mounted the first time it is asked for, unmounted when the test
// program ends. Where it cannot be had (not root, no FUSE, no ntfs-3g, not Linux),
// `folder` is empty and `why_not` says why.
struct NtfsDrive {
    std::optional<std::filesystem::path> folder;
    std::string why_not;
};
const NtfsDrive& ntfs_drive();

} // namespace corvane::fileops::testing
