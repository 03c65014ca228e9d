#include "fileops/link_move.h"

#include <sys/stat.h>

namespace corvane::fileops {

namespace fs = std::filesystem;

bool is_link(const fs::path& path, std::error_code& error) {
    return fs::is_symlink(fs::symlink_status(path, error));
}

std::optional<FileFailure> move_link(const fs::path& source, const fs::path& target) {
    std::error_code error;
    const fs::path link_target = fs::read_symlink(source, error);
    if (error) {
        return FileFailure{error, source};
    }
    fs::create_directory_symlink(link_target, target, error);
    if (error) {
        return FileFailure{error, target};
    }
    fs::remove(source, error);
    if (error) {
        std::error_code ignored;
        fs::remove(target, ignored);
        return FileFailure{error, source};
    }
    return std::nullopt;
}

} // namespace corvane::fileops
