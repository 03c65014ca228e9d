#pragma once

#include "fileops/file_failure.h"
#include "fileops/folder_move.h"
#include "fileops/work_recovery.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <system_error>

namespace corvane {

// The operating system's description of a failure, followed by the path it concerns.
QString describe_error(const std::error_code& error, const std::filesystem::path& path);

// Same, from an errno value.
QString describe_errno(int error_number, const std::filesystem::path& path);

// A failure of the file operations, in the words the user reads.
QString describe_failure(const fileops::FileFailure& failure);

// What a mod move left where, or nothing when it moved.
std::optional<QString> describe_move(const fileops::FolderMove& move,
                                     const std::filesystem::path& source,
                                     const std::filesystem::path& target);

// What a piece of interrupted work left behind, in the user's words, and where the whole
// mod is now: in a mod folder, only in the leftover itself (which Clean Up then puts
// back), or nowhere.
QString describe_leftover(const fileops::WorkLeftover& leftover);

QString unfinished_install_words(const std::filesystem::path& folder);

// Why Clean Up left the leftover `what` at `path` as it was.
QString kept_words(const QString& what, const std::filesystem::path& path);

// Failures one per line, every one of them: a box shows the first few and keeps the
// rest under its details.
QString list_failures(const fileops::FileFailures& failures);

} // namespace corvane
