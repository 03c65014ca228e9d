#pragma once

#include "fileops/work_progress.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace corvane {

// Deletes the mod folder at `path` as fileops::delete_folder does; returns what could
// not be removed in the user's words, or nothing.
std::optional<QString> delete_mod_folder(const std::filesystem::path& path,
                                         fileops::WorkProgress* progress = nullptr);

} // namespace corvane
