#pragma once

#include "fileops/file_failure.h"

#include <filesystem>
#include <optional>

namespace corvane::fileops {

// Whether `path` is itself a link (a symbolic link; on Windows also a junction or any
// other reparse point), never following it. Sets `error` when it cannot be looked at.
bool is_link(const std::filesystem::path& path, std::error_code& error);

// Moves the link `source` as an equal link at `target` (whose parent must exist),
// then removes `source`; when that fails, the new link is removed again so the mod
// stays in one place only.
std::optional<FileFailure> move_link(const std::filesystem::path& source,
                                     const std::filesystem::path& target);

} // namespace corvane::fileops
