#include "fileops/folder_move.h"

#include "fileops/absolute_path.h"
#include "fileops/containment.h"
#include "fileops/copy_refusal.h"
#include "fileops/device_id.h"
#include "fileops/durability.h"
#include "fileops/entry_type.h"
#include "fileops/link_move.h"
#include "fileops/mount_points.h"
#include "fileops/no_replace_rename.h"
#include "fileops/parent_folders.h"
#include "fileops/path_checks.h"
#include "fileops/rename_fallback.h"
#include "fileops/tree_copy.h"
#include "fileops/tree_removal.h"
#include "fileops/work_folders.h"
#include "fileops/work_job.h"

#include <algorithm>
#include <optional>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

// `path` with its leading `from` replaced by `to`, when it lies below `from`.
fs::path rebased(const fs::path& path, const fs::path& from, const fs::path& to) {
    const auto [from_end, path_at] =
        std::mismatch(from.begin(), from.end(), path.begin(), path.end());
    if (from_end != from.end()) {
        return path;
    }
    fs::path result = to;
    for (auto part = path_at; part != path.end(); ++part) {
        result /= *part;
    }
    return result;
}

FolderMove not_moved(FileFailure failure) {
    return {MoveOutcome::not_moved, false, {std::move(failure)}, {}, {}};
}

// A move that has to copy. Its steps are ordered so that, cut short anywhere, the
// folder is whole at its source or its target and never half in either: the copy is
// made in a work folder and renamed into place once complete, right after the source
// has left the game's view by one rename into a work folder of its own file system.
class CopyMove {
public:
    CopyMove(const fs::path& source, const fs::path& target, WorkProgress* progress)
        : source_(source),
          target_(target), record_{JobRecord::Kind::move,
                                   absolute_path(without_trailing_separators(source)),
                                   absolute_path(without_trailing_separators(target))},
          name_(new_job_name(JobRecord::Kind::move)) {
        move_.copied = true;
        progress_ = progress;
    }

    FolderMove run() {
        if (!start_target_job() || !copy() || !set_source_aside() || !put_in_place()) {
            return std::move(move_);
        }
        take_source_apart();
        return std::move(move_);
    }

private:
    // The target's parents, and a job on the target's file system to copy into.
    bool start_target_job() {
        const fs::path parent = record_.target.parent_path();
        if (const auto error = create_folders(parent, parents_created_)) {
            return give_up({error, parent});
        }
        if (entry_type(target_) != fs::file_type::not_found) {
            return give_up({std::make_error_code(std::errc::file_exists), target_});
        }
        std::error_code error;
        const auto device = device_of(parent, error);
        if (!device) {
            return give_up({error, parent});
        }
        return start_job(work_folder_for(parent, *device), target_job_);
    }

    bool copy() {
        TreeCopy copy = copy_tree(source_, target_job_->at(kPartialCopy), progress_);
        copied_ = std::move(copy.copied);
        if (!copy.failures.empty()) {
            move_.failures = std::move(copy.failures);
            // Named by where they were to be: the copy's place in the work folder
            // means nothing to the user.
            for (FileFailure& failure : move_.failures) {
                failure.path = rebased(failure.path, target_job_->at(kPartialCopy), target_);
            }
            if (copy.target_created) {
                take_copy_back(kPartialCopy);
            }
            return give_up();
        }
        if (const auto error =
                rename_no_replace(target_job_->at(kPartialCopy), target_job_->at(kCompleteCopy))) {
            take_copy_back(kPartialCopy);
            return give_up({error, target_job_->at(kCompleteCopy)});
        }
        // On the disk before the original leaves the game's view.
        if (auto failure = make_copy_durable(target_job_->at(kCompleteCopy))) {
            failure->path = rebased(failure->path, target_job_->at(kCompleteCopy), target_);
            take_copy_back(kCompleteCopy);
            return give_up(std::move(*failure));
        }
        return true;
    }

    bool set_source_aside() {
        std::error_code error;
        const auto device = device_of(record_.source, error);
        if (!device) {
            take_copy_back(kCompleteCopy);
            return give_up({error, source_});
        }
        const fs::path work_folder = work_folder_for(record_.source.parent_path(), *device);
        if (work_folder == target_job_->folder().parent_path()) {
            source_job_ = &*target_job_;
        } else if (start_job(work_folder, own_source_job_)) {
            source_job_ = &*own_source_job_;
        } else {
            take_copy_back(kCompleteCopy);
            return false;
        }
        if (const auto renamed = rename_no_replace(source_, source_job_->at(kOriginal))) {
            take_copy_back(kCompleteCopy);
            return give_up({renamed, source_});
        }
        return true;
    }

    bool put_in_place() {
        const auto error = rename_no_replace(target_job_->at(kCompleteCopy), target_);
        if (!error) {
            // The copy's new name on the disk before any of the original is removed;
            // else the original stays set aside, for the next refresh to report.
            auto failure = make_entries_durable(record_.target.parent_path());
            if (failure) {
                keep_source_aside(std::move(*failure));
            }
            return !failure;
        }
        move_.failures.push_back({error, target_});
        if (const auto back = rename_no_replace(source_job_->at(kOriginal), source_)) {
            // Whole twice, in the work folders; the next refresh reports both.
            move_.failures.push_back({back, source_job_->at(kOriginal)});
            move_.outcome = MoveOutcome::not_moved;
            return false;
        }
        take_copy_back(kCompleteCopy);
        return give_up();
    }

    void take_source_apart() {
        // Renamed first, so that what is left of it after a kill is never mistaken for
        // a mod whose move did not happen and put back.
        fs::path original = source_job_->at(kTakenApart);
        if (rename_no_replace(source_job_->at(kOriginal), original)) {
            original = source_job_->at(kOriginal);
        }
        move_.failures = remove_copied(original, copied_, progress_);
        if (source_job_ != &*target_job_) {
            target_job_->finish();
        }
        source_job_->finish();
        if (!move_.failures.empty()) {
            move_.outcome = MoveOutcome::copied_source_remains;
            move_.remains_at = original;
        }
    }

    void keep_source_aside(FileFailure failure) {
        move_.outcome = MoveOutcome::copied_source_remains;
        move_.failures.push_back(std::move(failure));
        move_.remains_at = source_job_->at(kOriginal);
        target_job_->finish();
        if (source_job_ != &*target_job_) {
            source_job_->finish(); // which keeps the job, since it holds the original
        }
    }

    bool start_job(const fs::path& work_folder, std::optional<WorkJob>& job) {
        auto started = WorkJob::start(work_folder, name_, record_);
        if (auto* failure = std::get_if<FileFailure>(&started)) {
            return give_up(std::move(*failure));
        }
        job.emplace(std::move(std::get<WorkJob>(started)));
        return true;
    }

    // Removes the copy made so far; what cannot be removed stays in the work folder,
    // with its job, for the next refresh to report.
    void take_copy_back(const char* held) {
        move_.left_at_target = remove_tree(target_job_->at(held), ReadOnlyFolders::MakeWritable);
    }

    bool give_up(FileFailure failure) {
        move_.failures.push_back(std::move(failure));
        return give_up();
    }

    bool give_up() {
        move_.outcome = MoveOutcome::not_moved;
        for (auto* job : {&own_source_job_, &target_job_}) {
            if (*job) {
                (*job)->finish();
            }
        }
        remove_created_folders(parents_created_);
        return false;
    }

    fs::path source_;
    fs::path target_;
    JobRecord record_;
    std::string name_;
    std::vector<fs::path> parents_created_;
    std::optional<WorkJob> target_job_;
    std::optional<WorkJob> own_source_job_; // when the source's file system needs its own
    WorkJob* source_job_ = nullptr;
    CopyRecord copied_;
    WorkProgress* progress_ = nullptr;
    FolderMove move_;
};

FolderMove copy_then_remove(const fs::path& source, const fs::path& target,
                            WorkProgress* progress) {
    if (auto refusal = copy_refusal(source)) {
        return not_moved(std::move(*refusal));
    }
    return CopyMove(source, target, progress).run();
}

} // namespace

FolderMove move_folder(const fs::path& source, const fs::path& target, const RenameFunction& rename,
                       WorkProgress* progress) {
    // A file system mounted inside would go along with one rename, or stop a copy
    // half-way: refused first, named where the player mounted it.
    if (FileFailures mounts = mounts_within(without_trailing_separators(source)); !mounts.empty()) {
        return {MoveOutcome::not_moved, false, std::move(mounts), {}, {}};
    }
    const std::error_code renamed = rename(source, target);
    if (!renamed) {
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
    // A rename refuses this too; a copy would fill the target with copies of itself.
    if (lies_within(target.has_parent_path() ? target.parent_path() : fs::path("."), source)) {
        return not_moved({make_error_code(FileErrc::into_itself), target});
    }
    if (!rename_needs_copy(renamed)) {
        return not_moved({renamed, source});
    }
    return copy_then_remove(source, target, progress);
}

FolderMove move_folder(const fs::path& source, const fs::path& target, WorkProgress* progress) {
    return move_folder(source, target, rename_no_replace, progress);
}

} // namespace corvane::fileops
