#include "modlibrary/tree_removal.h"

#include "fileops/tree_removal.h"
#include "paths/fs_error.h"

namespace corvane {

std::optional<QString> remove_tree(const std::filesystem::path& path,
                                   fileops::WorkProgress* progress) {
    const fileops::FileFailures failures =
        fileops::remove_tree(path, fileops::ReadOnlyFolders::Fail, progress);
    if (failures.empty()) {
        return std::nullopt;
    }
    return list_failures(failures);
}

} // namespace corvane
