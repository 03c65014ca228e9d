#include "modlibrary/mod_deletion.h"

#include "fileops/folder_deletion.h"
#include "paths/fs_error.h"

namespace corvane {

std::optional<QString> delete_mod_folder(const std::filesystem::path& path,
                                         fileops::WorkProgress* progress) {
    const fileops::FileFailures failures = fileops::delete_folder(path, progress);
    if (failures.empty()) {
        return std::nullopt;
    }
    return list_failures(failures);
}

} // namespace corvane
