#pragma once

#include "fileops/name_list.h"

#include <filesystem>
#include <system_error>

namespace corvane::fileops {

// Adds the names of every entry of `folder` ("." and ".." left out) to `names`, in
// listing order, at any depth of path (on Windows through the \\?\ form, which
// std::filesystem's listing does not take). Returns the listing's failure, if any.
std::error_code list_entry_names(const std::filesystem::path& folder, NameList& names);

} // namespace corvane::fileops
