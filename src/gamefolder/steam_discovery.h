#pragma once

#include "platform/platform.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <vector>

namespace corvane {

using RegistryReader = std::function<std::vector<std::filesystem::path>()>;

// Steam's registry values as paths; empty where there is no registry.
std::vector<std::filesystem::path> get_windows_steam_paths();

// The Steam roots of a system of `family` whose home folder is `home` that exist,
// without duplicates as that system compares paths. `registry` is asked only when
// playing Windows.
std::vector<std::filesystem::path> find_steam_paths(OsFamily family,
                                                    const std::filesystem::path& home,
                                                    const RegistryReader& registry);

// The library folders a Steam library list names, in the order of its two scans:
// values of "path" entries, then values of entries with a numeric key. Doubled
// backslashes are undoubled; nothing is checked on disk.
QStringList scan_library_list(const QString& text);

// The root itself and every library folder in its library list that exists, without
// duplicates as a system of `family` compares paths.
std::vector<std::filesystem::path> get_steam_libraries(OsFamily family,
                                                       const std::filesystem::path& steam_path);

} // namespace corvane
