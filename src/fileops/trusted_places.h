#pragma once

#include "fileops/folder_id.h"

#include <filesystem>
#include <vector>

namespace corvane::fileops {

// The game's mod folders, known by identity: the only places a job found in a work
// folder may take a mod from or put one into. A record's paths are only text that
// anyone able to write a file could have written; what they name on disk now is what
// is judged.
class TrustedPlaces {
public:
    explicit TrustedPlaces(std::vector<std::filesystem::path> mod_folders);

    const std::vector<std::filesystem::path>& mod_folders() const { return mod_folders_; }

    // Whether `path` is an entry directly inside one of the mod folders, or inside the
    // job folder `job_folder`: its folder is one of them by identity (so a link or a
    // `..` leading elsewhere fails, and so does a mod folder's old path after the game
    // folder moved), and its name is a plain name that is no work folder's.
    bool holds(const std::filesystem::path& path, const std::filesystem::path& job_folder) const;

    // Whether the folder at `path` is one of the mod folders.
    bool is_mod_folder(const std::filesystem::path& path) const;

private:
    std::vector<std::filesystem::path> mod_folders_;
    std::vector<FolderId> identities_; // of those mod folders that exist
};

} // namespace corvane::fileops
