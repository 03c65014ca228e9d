#include "modsets/set_file.h"

#include "paths/path_text.h"

#include <QSaveFile>

namespace corvane {

std::optional<QString> save_set_file(const std::filesystem::path& path, const QByteArray& text) {
    QSaveFile file(path_to_text(path));
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) {
        return std::nullopt;
    }
    return QStringLiteral("%1: %2").arg(file.errorString(), display_path(path));
}

} // namespace corvane
