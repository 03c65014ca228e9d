#include "modlibrary/folder_move.h"

#include "fileops/no_replace_rename.h"
#include "paths/fs_error.h"
#include "paths/path_text.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

std::optional<QString> words_for(const fileops::FolderMove& move, const fs::path& source,
                                 const fs::path& target) {
    switch (move.outcome) {
    case fileops::MoveOutcome::moved:
        return std::nullopt;
    case fileops::MoveOutcome::not_moved:
        if (!move.copied) {
            return list_failures(move.failures);
        } else {
            QString message =
                QStringLiteral("Could not copy the mod to %1; nothing was moved.\n\n%2")
                    .arg(display_path(target), list_failures(move.failures));
            if (!move.left_at_target.empty()) {
                message += QStringLiteral("\n\nThe partial copy could not be removed: %1")
                               .arg(list_failures(move.left_at_target));
            }
            return message;
        }
    case fileops::MoveOutcome::copied_source_remains:
        return QStringLiteral("The mod was copied to %1, but the original could not be removed "
                              "completely: %2\n\nWhat could not be removed remains at %3.")
            .arg(display_path(target), list_failures(move.failures),
                 display_path(move.remains_at.empty() ? source : move.remains_at));
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> move_mod_folder(const fs::path& source, const fs::path& target,
                                       const RenameFunction& rename,
                                       fileops::WorkProgress* progress) {
    return words_for(fileops::move_folder(source, target, rename, progress), source, target);
}

std::optional<QString> move_mod_folder(const fs::path& source, const fs::path& target,
                                       fileops::WorkProgress* progress) {
    return move_mod_folder(source, target, fileops::rename_no_replace, progress);
}

} // namespace corvane
