#include "modlibrary/tree_removal.h"
#include "paths/fs_error.h"

#include <vector>

namespace corvane {

namespace fs = std::filesystem;

// remove_all removes links and junctions as entries and does not follow them.
std::optional<QString> remove_tree(const fs::path& path, ReadOnlyFolders) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error) {
        return describe_error(error, path);
    }
    if (fs::is_symlink(status)) {
        return QStringLiteral("Refusing to delete a symbolic link: ") +
               describe_error(std::make_error_code(std::errc::too_many_symbolic_link_levels), path);
    }
    if (!fs::is_directory(status)) {
        return describe_error(std::make_error_code(std::errc::not_a_directory), path);
    }
    fs::remove_all(path, error);
    if (error) {
        return describe_error(error, path);
    }
    return std::nullopt;
}

} // namespace corvane
