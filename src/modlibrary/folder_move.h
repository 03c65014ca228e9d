#pragma once

#include "fileops/folder_move.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace corvane {

using fileops::RenameFunction;

// Moves a mod folder to `target` as fileops::move_folder does; returns the failure
// in the user's words, or nothing.
std::optional<QString> move_mod_folder(const std::filesystem::path& source,
                                       const std::filesystem::path& target,
                                       const RenameFunction& rename,
                                       fileops::WorkProgress* progress = nullptr);

std::optional<QString> move_mod_folder(const std::filesystem::path& source,
                                       const std::filesystem::path& target,
                                       fileops::WorkProgress* progress = nullptr);

} // namespace corvane
