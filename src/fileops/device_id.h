#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace corvane::fileops {

// The file system that holds the folder at `path`, following links (a mod folder may
// be a link to another drive): its device number on POSIX, its volume's serial number
// on Windows. Nothing when the
// entry cannot be looked at, with why in `error`. A rename works only within one file
// system.
std::optional<std::uint64_t> device_of(const std::filesystem::path& path, std::error_code& error);

} // namespace corvane::fileops
