#include "fileops/folder_deletion.h"

#include "fileops/absolute_path.h"
#include "fileops/device_id.h"
#include "fileops/entry_type.h"
#include "fileops/mount_points.h"
#include "fileops/no_replace_rename.h"
#include "fileops/path_checks.h"
#include "fileops/tree_removal.h"
#include "fileops/work_folders.h"
#include "fileops/work_job.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

FileFailures delete_folder(const fs::path& path, WorkProgress* progress) {
    const fs::path top = without_trailing_separators(path);
    std::error_code error;
    const bool folder = !ends_in_dot_entry(top) && entry_type(top) == fs::file_type::directory;
    if (!folder) {
        return remove_tree(top); // which refuses it, and says why, without any change
    }
    if (FileFailures mounts = mounts_within(top); !mounts.empty()) {
        return mounts; // refused before anything is renamed, named where they are mounted
    }
    const fs::path absolute = absolute_path(top);
    const auto device = device_of(absolute, error);
    if (!device) {
        return {{error, top}};
    }
    auto started = WorkJob::start(work_folder_for(absolute.parent_path(), *device),
                                  new_job_name(JobRecord::Kind::deletion),
                                  {JobRecord::Kind::deletion, absolute, {}});
    if (auto* failure = std::get_if<FileFailure>(&started)) {
        return {std::move(*failure)};
    }
    WorkJob& job = std::get<WorkJob>(started);
    if (const auto renamed = rename_no_replace(top, job.at(kOriginal))) {
        job.finish();
        return {{renamed, top}};
    }
    FileFailures failures = remove_tree(job.at(kOriginal), ReadOnlyFolders::Fail, progress);
    job.finish();
    return failures;
}

} // namespace corvane::fileops
