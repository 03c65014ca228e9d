#include "paths/fs_error.h"

#include "paths/path_text.h"

namespace corvane {

QString describe_error(const std::error_code& error, const std::filesystem::path& path) {
    return QString::fromLocal8Bit(error.message()) + QStringLiteral(": ") + display_path(path);
}

QString describe_errno(int error_number, const std::filesystem::path& path) {
    return describe_error(std::error_code(error_number, std::generic_category()), path);
}

} // namespace corvane
