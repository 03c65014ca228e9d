#pragma once

#include "fileops/folder_move.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace corvane {

using fileops::RenameFunction;

// Moves a mod folder to `target`, which must not exist: one rename that cannot
// replace, else a copy to the target and removal of the source. A mod that is
// itself a link moves as a link. Nothing at the target is ever replaced, and a copy
// that fails part-way is taken back, so the mod stays whole at its source. Returns
// the failure to show the user, or nothing. With `progress`, a copy reports to it
// and can be stopped, which takes it back.
std::optional<QString> move_mod_folder(const std::filesystem::path& source,
                                       const std::filesystem::path& target,
                                       const RenameFunction& rename,
                                       fileops::WorkProgress* progress = nullptr);

std::optional<QString> move_mod_folder(const std::filesystem::path& source,
                                       const std::filesystem::path& target,
                                       fileops::WorkProgress* progress = nullptr);

} // namespace corvane
