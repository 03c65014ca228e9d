#include "fileops/folder_move.h"

#include "fileops/containment.h"
#include "fileops/copy_refusal.h"
#include "fileops/link_move.h"
#include "fileops/no_replace_rename.h"
#include "fileops/parent_folders.h"
#include "fileops/tree_copy.h"
#include "fileops/tree_removal.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

FolderMove not_moved(FileFailure failure) {
    return {MoveOutcome::not_moved, false, {std::move(failure)}, {}};
}

FolderMove copy_then_remove(const fs::path& source, const fs::path& target,
                            WorkProgress* progress) {
    // A rename refuses this too; a copy would fill the target with copies of itself.
    if (lies_within(target.has_parent_path() ? target.parent_path() : fs::path("."), source)) {
        return not_moved({make_error_code(FileErrc::into_itself), target});
    }
    if (auto refusal = copy_refusal(source)) {
        return not_moved(std::move(*refusal));
    }
    FolderMove move;
    move.copied = true;
    TreeCopy copy = copy_tree(source, target, progress);
    if (!copy.failures.empty()) {
        move.outcome = MoveOutcome::not_moved;
        move.failures = std::move(copy.failures);
        if (copy.target_created) {
            move.left_at_target = remove_tree(target, ReadOnlyFolders::MakeWritable);
        }
        remove_created_folders(copy.parents_created);
        return move;
    }
    move.failures = remove_copied(source, copy.copied, progress);
    if (!move.failures.empty()) {
        move.outcome = MoveOutcome::copied_source_remains;
    }
    return move;
}

} // namespace

FolderMove move_folder(const fs::path& source, const fs::path& target, const RenameFunction& rename,
                       WorkProgress* progress) {
    if (!rename(source, target)) {
        return {};
    }
    std::error_code error;
    const bool link = is_link(source, error);
    if (error) {
        return not_moved({error, source});
    }
    if (link) {
        if (auto failure = move_link(source, target)) {
            return not_moved(std::move(*failure));
        }
        return {};
    }
    return copy_then_remove(source, target, progress);
}

FolderMove move_folder(const fs::path& source, const fs::path& target, WorkProgress* progress) {
    return move_folder(source, target, rename_no_replace, progress);
}

} // namespace corvane::fileops
