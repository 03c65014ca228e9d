#pragma once

#include "fileops/file_failure.h"
#include "fileops/work_progress.h"

#include <filesystem>

namespace corvane::fileops {

// Deletes the folder at `path` as remove_tree() does, but first takes it out of the
// game's view with one rename into a work folder on its own file system, and takes it
// apart there: cut short at any moment, the folder is whole where it was or gone from
// it, never half there. A folder that cannot be renamed so is left as it is, and
// what cannot be removed stays in the work folder, named in the failures. With
// `progress`, tells it of each file removed.
FileFailures delete_folder(const std::filesystem::path& path, WorkProgress* progress = nullptr);

} // namespace corvane::fileops
