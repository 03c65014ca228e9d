#include "modinstall/folder_copy.h"

#include "fileops/containment.h"
#include "fileops/tree_copy.h"
#include "modinstall/entry_path.h"
#include "paths/fs_error.h"

namespace corvane {

namespace fs = std::filesystem;

Extraction copy_parts(const fs::path& source, const InstallPlan& plan,
                      const std::vector<fs::path>& folders, fileops::WorkProgress* progress) {
    for (std::size_t i = 0; i < plan.parts.size(); ++i) {
        std::error_code error;
        // The copy makes its target itself, so that it never fills a folder it did not make.
        if (!fs::remove(folders[i], error)) {
            return {describe_error(error ? error : std::make_error_code(std::errc::io_error),
                                   folders[i]),
                    false};
        }
        const fs::path from = source / path_from_utf8(join_entry_path(plan.parts[i].source));
        // A folder that holds the place it is installed into would be copied into
        // itself, level after level, until the disk is full.
        if (fileops::lies_within(folders[i], from)) {
            return {describe_failure({make_error_code(fileops::FileErrc::into_itself), from}),
                    false};
        }
        const fileops::TreeCopy copy = fileops::copy_tree(from, folders[i], progress);
        if (fileops::stop_requested(progress)) {
            return {std::nullopt, true};
        }
        if (!copy.failures.empty()) {
            return {list_failures(copy.failures), false};
        }
    }
    return {};
}

} // namespace corvane
