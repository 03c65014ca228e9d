#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace corvane::fileops {

// Which file system holds the folder at `path`, following links (a mod folder may be
// a link to another drive): two folders answer the same when a rename can move
// entries between them. On Linux the mount, so bind mounts of one file system differ;
// the device number on other POSIX systems; the volume's serial number on Windows.
// Nothing when the folder cannot be looked at, with why in `error`.
std::optional<std::uint64_t> device_of(const std::filesystem::path& path, std::error_code& error);

} // namespace corvane::fileops
