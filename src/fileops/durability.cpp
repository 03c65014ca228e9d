#include "fileops/durability.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

std::optional<FileFailure> make_path_durable(const fs::path& path, int levels) {
    fs::path folder = path;
    for (int level = 0; level < levels && folder.has_relative_path(); ++level) {
        folder = folder.parent_path();
        if (auto failure = make_entries_durable(folder)) {
            return failure;
        }
    }
    return std::nullopt;
}

} // namespace corvane::fileops
