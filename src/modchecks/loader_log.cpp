#include "modchecks/loader_log.h"

#include "paths/path_text.h"

#include <QFile>

namespace corvane {

namespace fs = std::filesystem;

namespace {

const QByteArray kNoDefinition =
    QByteArrayLiteral("Could not read or find a valid mod definition in ");

// The folder a "no valid mod definition" line names: the text after "mods/" up to
// the last "/".
std::optional<QString> named_folder(const QByteArray& line) {
    const qsizetype at = line.indexOf(kNoDefinition);
    if (at < 0) {
        return std::nullopt;
    }
    QByteArray path = line.mid(at + kNoDefinition.size()).trimmed();
    if (!path.startsWith("mods/") || !path.endsWith('/')) {
        return std::nullopt;
    }
    path = path.mid(5, path.size() - 6);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromUtf8(path));
}

} // namespace

std::optional<fs::path> newest_loader_log(const fs::path& game) {
    std::optional<fs::path> newest;
    fs::file_time_type newest_time{};
    std::error_code error;
    for (fs::directory_iterator it(game / "mods" / "logs", error), end; !error && it != end;
         it.increment(error)) {
        const QString name = native_text(it->path().filename().native());
        std::error_code file_error;
        if (!name.endsWith(QLatin1String("_log.txt")) || !it->is_regular_file(file_error)) {
            continue;
        }
        const fs::file_time_type time = it->last_write_time(file_error);
        if (!newest || time > newest_time ||
            (time == newest_time && it->path().filename() > newest->filename())) {
            newest = it->path();
            newest_time = time;
        }
    }
    return newest;
}

std::optional<LoaderLog> read_loader_log(const fs::path& game) {
    const auto path = newest_loader_log(game);
    if (!path) {
        return std::nullopt;
    }
    LoaderLog log;
    log.file = *path;
    QFile file(path_to_text(*path));
    if (!file.open(QIODevice::ReadOnly)) {
        log.error = QStringLiteral("%1: %2").arg(file.errorString(), display_path(*path));
        return log;
    }
    while (!file.atEnd()) {
        if (const auto folder = named_folder(file.readLine())) {
            if (!log.undefined_mods.contains(*folder)) {
                log.undefined_mods << *folder;
            }
        }
    }
    return log;
}

} // namespace corvane
