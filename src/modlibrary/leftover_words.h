#pragma once

#include "fileops/work_recovery.h"

#include <QString>
#include <filesystem>

namespace corvane {

// What a leftover is, in the user's words, and where the whole mod is now: in a mod
// folder, only in the leftover itself (which Clean Up then puts back), or nowhere.
QString leftover_words(const fileops::WorkLeftover& leftover);

QString unfinished_install_words(const std::filesystem::path& folder);

// Why Clean Up left the leftover `what` at `path` as it was.
QString kept_words(const QString& what, const std::filesystem::path& path);

} // namespace corvane
