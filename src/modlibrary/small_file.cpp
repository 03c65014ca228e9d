#include "modlibrary/small_file.h"

#include "paths/fs_error.h"
#include "paths/path_text.h"

#include <cerrno>
#include <fstream>

namespace corvane {

namespace fs = std::filesystem;

bool is_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::variant<QByteArray, QString> read_small_file(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return describe_error(error, path);
    }
    if (size > kSmallFileLimit) {
        return QStringLiteral("File too large to read (%1 bytes): %2")
            .arg(size)
            .arg(display_path(path));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return describe_errno(errno, path);
    }
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (in.bad()) {
        return describe_errno(errno, path);
    }
    bytes.resize(static_cast<qsizetype>(in.gcount()));
    return bytes;
}

} // namespace corvane
