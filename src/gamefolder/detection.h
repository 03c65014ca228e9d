#pragma once

#include "gamefolder/steam_discovery.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace corvane {

// The game's Steam application number.
inline const QString PAYDAY2_APP_ID = QStringLiteral("218620");

// True for an existing folder that holds the game's executable, or whose own name
// is "PAYDAY 2" in any letter case.
bool looks_like_payday2_folder(const std::filesystem::path& path);

// The first "installdir" value of a manifest's text as written there; "PAYDAY 2"
// when there is none.
QString install_dir_in_manifest(const QString& text);

// The first "installdir" of an application manifest as written there; "PAYDAY 2"
// when the manifest names none; nothing when it cannot be read.
std::optional<QString> read_install_dir_from_manifest(const std::filesystem::path& manifest_path);

// Searches every Steam library of the system for the game, through its manifest and
// then the usual folder name, and then the fixed list of usual install folders.
std::optional<std::filesystem::path> auto_detect_payday2(OsFamily family,
                                                         const std::filesystem::path& home,
                                                         const RegistryReader& registry);

} // namespace corvane
