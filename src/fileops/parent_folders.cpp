#include "fileops/parent_folders.h"

#include "fileops/folder_id.h"
#include "fileops/make_folder.h"
#include "fileops/single_removal.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

// The folder itself first: only when its parent is missing is the parent made, and so
// on up, so folders that are there (a drive's root, a network share) are not made
// again.
std::error_code create_folders(const fs::path& folder, std::vector<fs::path>& created) {
    std::error_code error = make_folder(folder);
    const fs::path parent = folder.parent_path();
    if (error == std::errc::no_such_file_or_directory && folder.has_relative_path() &&
        !parent.empty() && parent != folder) {
        if (const std::error_code error_above = create_folders(parent, created)) {
            return error_above;
        }
        error = make_folder(folder);
    }
    if (!error) {
        created.push_back(folder);
    } else if (error == std::errc::file_exists) {
        std::error_code not_a_folder;
        if (folder_id(folder, not_a_folder)) {
            error.clear(); // a folder, or a link to one (a mod folder on another drive)
        }
    }
    return error;
}

void remove_created_folders(const std::vector<fs::path>& created) {
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        remove_single_entry(*it); // a folder someone else filled in the meantime stays
    }
}

} // namespace corvane::fileops
