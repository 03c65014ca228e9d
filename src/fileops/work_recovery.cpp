#include "fileops/work_recovery.h"

#include "fileops/held_record.h"
#include "fileops/job_record.h"
#include "fileops/no_replace_rename.h"
#include "fileops/tree_removal.h"
#include "fileops/work_folders.h"
#include "fileops/work_job.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

bool entry_at(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<JobRecord> read_record(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    return file ? JobRecord::from_text(text) : std::nullopt;
}

// Whether the job folder holds anything besides its record (or a record cut short).
bool holds_anything(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const fs::path name = entry.path().filename();
        if (name != kRecordName && name != fs::path(kRecordName).concat(".tmp")) {
            return true;
        }
    }
    return static_cast<bool>(error);
}

class Recovery {
public:
    WorkRecovery run(const std::vector<fs::path>& work_folders) {
        for (const fs::path& folder : work_folders) {
            find_jobs(folder);
        }
        for (const Job& job : jobs_) {
            if (entry_at(job.folder / kOriginal)) {
                set_aside_.insert(job.folder.filename());
            }
        }
        for (const Job& job : jobs_) {
            if (job.record && job.record->kind == JobRecord::Kind::move &&
                entry_at(job.folder / kCompleteCopy)) {
                place_copy(job);
            }
        }
        for (const Job& job : jobs_) {
            if (entry_at(job.folder / kCompleteCopy)) {
                unplaced_copies_.insert(job.folder.filename());
            }
        }
        for (const Job& job : jobs_) {
            put_back(job);
        }
        for (const Job& job : jobs_) {
            settle(job);
        }
        for (const fs::path& folder : work_folders) {
            remove_if_empty(folder);
        }
        return std::move(result_);
    }

private:
    struct Job {
        fs::path folder;
        std::optional<JobRecord> record;
    };

    void find_jobs(const fs::path& work_folder) {
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(work_folder, error))) {
            return;
        }
        for (const auto& entry : fs::directory_iterator(work_folder, error)) {
            const fs::path folder = entry.path();
            std::error_code ignored;
            if (!fs::is_directory(fs::symlink_status(folder, ignored))) {
                result_.leftovers.push_back({WorkLeftover::Kind::unknown, folder, {}, {}});
            } else if (!running(folder)) {
                jobs_.push_back({folder, read_record(folder / kRecordName)});
            }
        }
        if (error) {
            result_.failures.push_back({error, work_folder});
        }
    }

    // A job still being made holds its record under its temporary name.
    static bool running(const fs::path& job_folder) {
        return HeldRecord::is_held(job_folder / kRecordName) ||
               HeldRecord::is_held(fs::path(job_folder / kRecordName).concat(".tmp"));
    }

    // A complete copy whose source was set aside by its own job: the move was cut short
    // between setting the source aside and renaming the copy into place. A source gone
    // for another reason (removed by hand since) leaves the copy where it is.
    void place_copy(const Job& job) {
        const JobRecord& record = *job.record;
        if (!set_aside_.count(job.folder.filename()) || entry_at(record.source)) {
            return;
        }
        if (const auto error = rename_no_replace(job.folder / kCompleteCopy, record.target)) {
            if (error != std::errc::file_exists) { // a name taken meanwhile is left over
                result_.failures.push_back({error, record.target});
            }
            return;
        }
        result_.finished.push_back(record.target);
    }

    void settle(const Job& job) {
        using Kind = WorkLeftover::Kind;
        if (!holds_anything(job.folder)) {
            remove_tree(job.folder); // a job cut short while it was being made or ended
            return;
        }
        if (!job.record) {
            return leave(job, Kind::unknown);
        }
        const JobRecord& record = *job.record;
        if (entry_at(job.folder / kPartialCopy)) {
            return leave(job, Kind::unfinished_copy);
        }
        if (entry_at(job.folder / kCompleteCopy)) {
            return leave(job, entry_at(record.source) ? Kind::copy_beside_source
                                                      : Kind::copy_not_placed);
        }
        if (entry_at(job.folder / kTakenApart)) {
            return leave(job, Kind::original_after_move);
        }
        if (!entry_at(job.folder / kOriginal)) {
            return leave(job, Kind::unknown);
        }
        leave(job, record.kind == JobRecord::Kind::deletion ? Kind::original_of_deletion
                                                            : Kind::original_after_move);
    }

    // A mod set aside by a move whose copy never reached its place goes back.
    void put_back(const Job& job) {
        if (!job.record || job.record->kind != JobRecord::Kind::move ||
            !entry_at(job.folder / kOriginal) ||
            (!unplaced_copies_.count(job.folder.filename()) && entry_at(job.record->target))) {
            return;
        }
        const JobRecord& record = *job.record;
        if (const auto error = rename_no_replace(job.folder / kOriginal, record.source)) {
            result_.failures.push_back({error, record.source});
            return;
        }
        result_.restored.push_back(record.source);
    }

    void leave(const Job& job, WorkLeftover::Kind kind) {
        WorkLeftover leftover{kind, job.folder, {}, {}};
        if (job.record) {
            leftover.source = job.record->source;
            leftover.target = job.record->target;
        }
        result_.leftovers.push_back(std::move(leftover));
    }

    std::vector<Job> jobs_;
    std::set<fs::path> set_aside_;       // names of jobs that hold a mod set aside
    std::set<fs::path> unplaced_copies_; // names of jobs that still hold a complete copy
    WorkRecovery result_;
};

} // namespace

WorkRecovery recover_work(const std::vector<fs::path>& work_folders) {
    return Recovery().run(work_folders);
}

FileFailures clean_up_work(const fs::path& folder) {
    std::error_code error;
    FileFailures failures = fs::is_directory(fs::symlink_status(folder, error))
                                ? remove_tree(folder, ReadOnlyFolders::MakeWritable)
                                : FileFailures{};
    if (!fs::is_directory(fs::symlink_status(folder, error)) && !error) {
        fs::remove(folder, error); // a file left in a work folder
        if (error && error != std::errc::no_such_file_or_directory) {
            failures.push_back({error, folder});
        }
    }
    if (folder.parent_path().filename() == kWorkFolderName) {
        remove_if_empty(folder.parent_path());
    }
    return failures;
}

} // namespace corvane::fileops
