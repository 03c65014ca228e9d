#pragma once

#include "fileops/copy_record.h"
#include "fileops/file_failure.h"
#include "fileops/work_progress.h"

#include <filesystem>
#include <vector>

namespace corvane::fileops {

struct TreeCopy {
    // Whether the copy made the target folder, and so whether there is anything of
    // this copy to take back.
    bool target_created = false;
    // The missing folders above the target that the copy made, outermost first.
    std::vector<std::filesystem::path> parents_created;
    // Every entry that could not be copied.
    FileFailures failures;
    // What was copied, as it was when copied.
    CopyRecord copied;
};

// Copies the folder `source` to the new folder `target`, creating missing parents
// of `target` but never replacing anything at `target`. Keeps file data, times and
// permission bits or attributes, folders' after their contents; copies links as
// links, never following one. Goes on past entries that fail and reports them all.
// With `progress`, tells it of each file copied, and stops when it asks to, reporting
// FileErrc::stopped; what was copied until then is left for the caller to take back.
TreeCopy copy_tree(const std::filesystem::path& source, const std::filesystem::path& target,
                   WorkProgress* progress = nullptr);

} // namespace corvane::fileops
