#include "fileops/parent_folders.h"

#include "fileops/file_steps.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

std::error_code create_folders(const fs::path& folder, std::vector<fs::path>& created) {
    fs::path prefix;
    std::error_code error;
    for (const fs::path& part : folder) {
        prefix /= part;
        if (prefix == prefix.root_path() || part == "." || part == "..") {
            continue;
        }
        file_step();
        if (fs::create_directory(prefix, error)) {
            created.push_back(prefix);
        } else if (error) {
            return error;
        }
    }
    return {};
}

void remove_created_folders(const std::vector<fs::path>& created) {
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        std::error_code ignored; // a folder someone else filled in the meantime stays
        fs::remove(*it, ignored);
    }
}

} // namespace corvane::fileops
