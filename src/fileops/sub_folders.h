#pragma once

#include "fileops/file_failure.h"
#include "fileops/name_list.h"

#include <filesystem>
#include <optional>

namespace corvane::fileops {

// Adds the names of the sub-folders of `folder` to `names`, in listing order: real
// folders, and links that lead to folders. Only links and entries of unknown type
// cost a further look. Returns the listing's failure, or nothing.
std::optional<FileFailure> list_sub_folders(const std::filesystem::path& folder, NameList& names);

} // namespace corvane::fileops
