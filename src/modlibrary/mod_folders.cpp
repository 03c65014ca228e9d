#include "modlibrary/mod_folders.h"

#include "paths/fs_error.h"
#include "paths/path_text.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

std::optional<QString> create_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return describe_error(error, folder);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> create_mod_folders(const fs::path& game_folder,
                                          const std::vector<ModLocation>& locations) {
    for (const ModLocation& location : locations) {
        for (const QString& relative : {location.enabled_folder, location.disabled_folder}) {
            if (auto failure = create_folder(join_relative(game_folder, relative))) {
                return failure;
            }
        }
    }
    return std::nullopt;
}

} // namespace corvane
