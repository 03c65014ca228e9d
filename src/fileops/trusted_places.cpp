/*
 * Judges paths against the mod folders by the identity of the folder on disk, not by their text.
 * The constructor records the identities of those mod folders that can be identified now. holds
 * and is_mod_folder identify the folder again at each call and compare it with those identities,
 * or with the job folder's.
 */
#include "fileops/trusted_places.h"

#include "fileops/work_folders.h"

#include <algorithm>

namespace corvane::fileops {

namespace fs = std::filesystem;

TrustedPlaces::TrustedPlaces(std::vector<fs::path> mod_folders)
    : mod_folders_(std::move(mod_folders)) {
    for (const fs::path& folder : mod_folders_) {
        std::error_code missing;
        // A mod folder that cannot be identified is skipped, so no path is ever held by it; the
        // error is not kept.
        if (const auto identity = folder_id(folder, missing)) {
            identities_.push_back(*identity);
        }
    }
}

bool TrustedPlaces::holds(const fs::path& path, const fs::path& job_folder) const {
    const fs::path name = path.filename();
    // A bare name such as "mod" has no parent path to identify, so it is refused.
    if (name.empty() || name == "." || name == ".." || is_work_name(name.native()) ||
        !path.has_parent_path()) {
        return false;
    }
    std::error_code error;
    const auto parent = folder_id(path.parent_path(), error);
    if (!parent) {
        return false;
    }
    if (std::find(identities_.begin(), identities_.end(), *parent) != identities_.end()) {
        return true;
    }
    // The job folder is identified only when no mod folder matched; if it cannot be identified,
    // the path is not held.
    const auto job = folder_id(job_folder, error);
    return job && *job == *parent;
}

bool TrustedPlaces::is_mod_folder(const fs::path& path) const {
    std::error_code error;
    const auto identity = folder_id(path, error);
    return identity &&
           std::find(identities_.begin(), identities_.end(), *identity) != identities_.end();
}

} // namespace corvane::fileops
