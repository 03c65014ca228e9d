#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace corvane {

struct FolderSize {
    std::uintmax_t bytes = 0;
    std::uintmax_t files = 0;
    // The first entry that could not be read; the counts then leave it out.
    std::optional<QString> error;
};

// The number of files in `folder` and below, and their total size. Links are
// counted as links and never followed, so a link out of a mod adds nothing.
FolderSize measure_folder(const std::filesystem::path& folder);

} // namespace corvane
