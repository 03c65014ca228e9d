#include "fileops/work_job.h"

#include "fileops/entry_names.h"
#include "fileops/entry_type.h"
#include "fileops/file_steps.h"
#include "fileops/make_folder.h"
#include "fileops/single_removal.h"

#include <atomic>
#include <chrono>
#include <random>

namespace corvane::fileops {

namespace fs = std::filesystem;

std::variant<WorkJob, FileFailure>
WorkJob::start(const fs::path& work_folder, const std::string& name, const JobRecord& record) {
    WorkJob job;
    job.folder_ = work_folder / name;
    std::error_code error;
    // Twice: another job may remove the work folder, found empty, in between.
    for (int attempt = 0; attempt < 2; ++attempt) {
        error = make_folder(work_folder);
        if (error && error != std::errc::file_exists) {
            return FileFailure{error, work_folder};
        }
        // A work folder is never entered through a link, which could lead anywhere.
        const fs::file_type type = entry_type(work_folder);
        if (type == fs::file_type::symlink) {
            return FileFailure{make_error_code(FileErrc::link_refused), work_folder};
        }
        if (type != fs::file_type::directory && type != fs::file_type::not_found) {
            return FileFailure{std::make_error_code(std::errc::file_exists), work_folder};
        }
        error = make_folder(job.folder_);
        if (!error) {
            break;
        }
        if (error != std::errc::no_such_file_or_directory) {
            return FileFailure{error, job.folder_};
        }
    }
    if (error) {
        return FileFailure{error, job.folder_};
    }
    if (auto failure = job.record_.write(job.at(kRecordName), record.to_text(job.folder_))) {
        remove_if_empty(job.folder_);
        remove_if_empty(work_folder);
        return std::move(*failure);
    }
    return job;
}

void WorkJob::finish() {
    for (const char* held : {kPartialCopy, kCompleteCopy, kOriginal, kTakenApart}) {
        if (entry_type(at(held)) != fs::file_type::not_found) {
            return;
        }
    }
    record_.release();
    file_step();
    remove_single_entry(at(kRecordName));
    remove_if_empty(folder_);
    remove_if_empty(folder_.parent_path());
}

std::string new_job_name(JobRecord::Kind kind) {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto stamp = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::string name = kind == JobRecord::Kind::move       ? "move-"
                       : kind == JobRecord::Kind::deletion ? "deletion-"
                                                           : "replacement-";
    name += std::to_string(stamp) + '-' + std::to_string(std::random_device()() % 100000) + '-' +
            std::to_string(counter++);
    return name;
}

void remove_if_empty(const fs::path& folder) {
    NameList names;
    if (entry_type(folder) == fs::file_type::directory && !list_entry_names(folder, names) &&
        names.empty()) {
        file_step();
        remove_single_entry(folder);
    }
}

} // namespace corvane::fileops
