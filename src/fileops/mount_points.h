#pragma once

#include "fileops/file_failure.h"

#include <filesystem>

namespace corvane::fileops {

// Every file system mounted at the folder `folder` or anywhere inside it, each as a
// FileErrc::mount_point failure that names it as the player reaches it: below
// `folder` as given. A move or a deletion would carry such a mount along into a work
// folder (or fail on it half-way), so both refuse before anything is renamed. A
// `folder` that is a link has nothing mounted inside it (it moves as a link); one
// that cannot be looked at has nothing found either, and its move or deletion
// reports why.
FileFailures mounts_within(const std::filesystem::path& folder);

} // namespace corvane::fileops
