#pragma once

#include "fileops/work_progress.h"
#include "modinstall/archive_extraction.h"
#include "modinstall/install_plan.h"

#include <filesystem>
#include <vector>

namespace corvane {

// Copies each part of `plan` from the folder `source` into its folder in `folders`,
// folders made for the purpose, which the copy makes again itself; links are copied
// as links, never followed. Stops at the first part that fails, leaving what was
// copied for the caller to remove.
Extraction copy_parts(const std::filesystem::path& source, const InstallPlan& plan,
                      const std::vector<std::filesystem::path>& folders,
                      fileops::WorkProgress* progress = nullptr);

} // namespace corvane
