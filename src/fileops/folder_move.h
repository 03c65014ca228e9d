#pragma once

#include "fileops/file_failure.h"
#include "fileops/work_progress.h"

#include <filesystem>
#include <functional>
#include <system_error>

namespace corvane::fileops {

using RenameFunction =
    std::function<std::error_code(const std::filesystem::path&, const std::filesystem::path&)>;

enum class MoveOutcome {
    moved,                 // the folder is at the target and gone from the source
    not_moved,             // the folder is whole at its source
    copied_source_remains, // a complete copy is at the target; part of the source remains
};

struct FolderMove {
    MoveOutcome outcome = MoveOutcome::moved;
    // Whether the move went down the copy path (the rename was refused).
    bool copied = false;
    // Why it was not moved (for a copy: every entry that failed), or what remains of
    // the source.
    FileFailures failures;
    // What of a failed copy could not be taken back from the target.
    FileFailures left_at_target;
    // For copied_source_remains: the folder that holds what remains of the source. It
    // is set aside where the game does not look, so no half mod is ever loaded.
    std::filesystem::path remains_at;
};

// Moves a folder to `target`, which must not exist: one rename that cannot replace,
// else a copy to the target and removal of the source. A folder that is itself a
// link moves as a link. Nothing at the target is ever replaced, and a copy that fails
// part-way is taken back, so the folder stays whole at its source.
//
// A copy is made in a work folder on the target's file system and renamed into place
// only when complete, after the source has been renamed into a work folder on its
// own; only then is the source taken apart. Cut short at any moment, the folder is
// whole at its source or at its target, or (between those two renames) whole in the
// work folders, where recover_work() finishes the move.
//
// With `progress`, a copy tells it of each file and can be stopped, which takes the
// copy back like any other failed copy.
FolderMove move_folder(const std::filesystem::path& source, const std::filesystem::path& target,
                       const RenameFunction& rename, WorkProgress* progress = nullptr);

FolderMove move_folder(const std::filesystem::path& source, const std::filesystem::path& target,
                       WorkProgress* progress = nullptr);

} // namespace corvane::fileops
