#pragma once

#include "fileops/file_failure.h"

#include <filesystem>
#include <optional>

namespace corvane::fileops {

// Why a mod folder must not be moved by copying on this system, or nothing. On
// macOS a folder that is not writable and not empty, or that is marked immutable,
// could be copied but never removed afterwards, so it is refused before any copy.
std::optional<FileFailure> copy_refusal(const std::filesystem::path& mod_folder);

} // namespace corvane::fileops
