#include "gamefolder/steam_discovery.h"

#include "gamefolder/path_set.h"
#include "gamefolder/steam_registry.h"
#include "gamefolder/text_file.h"
#include "paths/path_text.h"

#include <QRegularExpression>

namespace corvane {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> candidate_roots(OsFamily family, const fs::path& home,
                                      const RegistryReader& registry) {
    switch (family) {
    case OsFamily::Windows: {
        std::vector<fs::path> roots = registry();
        roots.emplace_back("C:/Program Files (x86)/Steam");
        roots.emplace_back("C:/Program Files/Steam");
        return roots;
    }
    case OsFamily::Linux: {
        // Steam as Flatpak and Snap keep their roots inside their sandbox's home;
        // Debian's installer keeps the real one beside the usual links.
        const fs::path flatpak = home / ".var" / "app" / "com.valvesoftware.Steam";
        const fs::path snap = home / "snap" / "steam" / "common";
        return {home / ".steam" / "steam",
                home / ".steam" / "root",
                home / ".local" / "share" / "Steam",
                flatpak / ".local" / "share" / "Steam",
                flatpak / ".steam" / "steam",
                flatpak / ".steam" / "root",
                home / ".steam" / "debian-installation",
                snap / ".local" / "share" / "Steam",
                snap / ".steam" / "steam",
                snap / ".steam" / "root"};
    }
    case OsFamily::MacOS:
        return {home / "Library" / "Application Support" / "Steam"};
    case OsFamily::Other:
        break;
    }
    return {};
}

void collect(const QRegularExpression& pattern, const QString& text, QStringList& out) {
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        out << matches.next()
                   .captured(QStringLiteral("value"))
                   .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
}

} // namespace

std::vector<fs::path> get_windows_steam_paths() {
    std::vector<fs::path> paths;
    for (const std::wstring& value : read_steam_registry_paths()) {
        paths.push_back(path_from_text(QString::fromStdWString(value)));
    }
    return paths;
}

std::vector<fs::path> find_steam_paths(OsFamily family, const fs::path& home,
                                       const RegistryReader& registry) {
    PathSet roots(family);
    for (const fs::path& candidate : candidate_roots(family, home, registry)) {
        if (path_exists(candidate)) {
            roots.add(candidate);
        }
    }
    return roots.paths();
}

QStringList scan_library_list(const QString& text) {
    // Unicode properties make \s any white space and \d any decimal digit.
    static const QRegularExpression current(QStringLiteral(R"re("path"\s*"(?<value>[^"]+)")re"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression older(QStringLiteral(R"re("\d+"\s*"(?<value>[^"]+)")re"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    collect(current, text, found);
    collect(older, text, found);
    return found;
}

std::vector<fs::path> get_steam_libraries(OsFamily family, const fs::path& steam_path) {
    PathSet libraries(family);
    libraries.add(steam_path);
    const fs::path list = steam_path / "steamapps" / "libraryfolders.vdf";
    if (!path_exists(list)) {
        return libraries.paths();
    }
    const auto text = read_text_file(list);
    if (!text) {
        return libraries.paths();
    }
    for (const QString& value : scan_library_list(*text)) {
        const fs::path library = path_from_text(value);
        if (path_exists(library)) {
            libraries.add(library);
        }
    }
    return libraries.paths();
}

} // namespace corvane
