#pragma once

#include "fileops/work_progress.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace corvane {

// Removes the mod folder at `path` with everything in it, never following a link
// (a `path` that is itself a link is refused). The mod first leaves the game's view
// by one rename into a work folder, so it is never half there. Goes on past entries
// that cannot be removed; what was removed stays removed, and what was not stays in
// the work folder. Returns what could not be removed, with the system's messages and
// the paths concerned, or nothing on success. With `progress`, tells it of each file
// removed.
std::optional<QString> remove_tree(const std::filesystem::path& path,
                                   fileops::WorkProgress* progress = nullptr);

} // namespace corvane
