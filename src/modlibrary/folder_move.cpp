#include "modlibrary/folder_move.h"

#include "fileops/no_replace_rename.h"
#include "paths/fs_error.h"

namespace corvane {

namespace fs = std::filesystem;

std::optional<QString> move_mod_folder(const fs::path& source, const fs::path& target,
                                       const RenameFunction& rename,
                                       fileops::WorkProgress* progress) {
    return describe_move(fileops::move_folder(source, target, rename, progress), source, target);
}

std::optional<QString> move_mod_folder(const fs::path& source, const fs::path& target,
                                       fileops::WorkProgress* progress) {
    return move_mod_folder(source, target, fileops::rename_no_replace, progress);
}

} // namespace corvane
