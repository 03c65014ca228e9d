#pragma once

#include "fileops/work_progress.h"
#include "modinstall/install_plan.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvane {

struct Extraction {
    std::optional<QString> failure; // with the system's or libarchive's message and path
    bool stopped = false;           // the user asked to stop
};

// Unpacks the entries of each part of `plan` into its folder in `folders` (empty
// folders made for the purpose, without links on their paths), reading the archive
// again. Every entry must be as `contents`, read before, describes it; an archive
// that changed meanwhile is not unpacked further. Nothing is written through a
// link, nothing outside the folders, and no file or folder is replaced. Stops at the
// first failure, leaving what was unpacked for the caller to remove.
Extraction extract_parts(const std::filesystem::path& archive, const ArchiveContents& contents,
                         const InstallPlan& plan, const std::vector<std::filesystem::path>& folders,
                         fileops::WorkProgress* progress = nullptr);

} // namespace corvane
