#include "modlibrary/tree_removal.h"

#include "fileops/tree_removal.h"
#include "paths/fs_error.h"

namespace corvane {

std::optional<QString> remove_tree(const std::filesystem::path& path) {
    const fileops::FileFailures failures = fileops::remove_tree(path);
    if (failures.empty()) {
        return std::nullopt;
    }
    return list_failures(failures);
}

} // namespace corvane
