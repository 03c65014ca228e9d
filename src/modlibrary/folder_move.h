#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

namespace corvane {

using RenameFunction =
    std::function<std::error_code(const std::filesystem::path&, const std::filesystem::path&)>;

// Moves a mod folder to `target`, which must not exist: one rename that cannot
// replace, else a copy to the target and removal of the source. A mod that is
// itself a symbolic link moves as a link. Nothing at the target is ever replaced,
// and a copy that fails part-way is taken back, so the mod stays whole at its
// source. Returns the failure to show the user, or nothing.
std::optional<QString> move_mod_folder(const std::filesystem::path& source,
                                       const std::filesystem::path& target,
                                       const RenameFunction& rename);

std::optional<QString> move_mod_folder(const std::filesystem::path& source,
                                       const std::filesystem::path& target);

} // namespace corvane
