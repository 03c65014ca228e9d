#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace corvane::fileops {

// Which folder a path leads to, whatever it is called: the device and inode on POSIX,
// the volume serial number and file id on Windows. Two paths to one folder (through a
// link, another spelling, a moved parent) answer the same; a folder of the same name
// put in its place answers differently.
struct FolderId {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    bool operator==(const FolderId&) const = default;
};

// The identity of the folder at `path`, following links on the way and at its end (a
// mod folder may be a link to another drive). Nothing when there is no folder there,
// with the system's reason in `error`.
std::optional<FolderId> folder_id(const std::filesystem::path& path, std::error_code& error);

} // namespace corvane::fileops
