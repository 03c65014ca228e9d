#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

namespace corvane {

// What SuperBLT's newest log says about the mods it could not load.
struct LoaderLog {
    std::filesystem::path file; // mods/logs/<date>_log.txt
    // The mods/ folders named by "Could not read or find a valid mod definition in
    // mods/<X>/", once each, in the order of the log.
    QStringList undefined_mods;
    std::optional<QString> error; // the log exists but could not be read
};

// The mods/logs/*_log.txt written last (of two written at once, the later name:
// the loader names its logs by date), or nothing when there is none.
std::optional<std::filesystem::path> newest_loader_log(const std::filesystem::path& game);

// Reads the newest log of `game`; nothing when there is none.
std::optional<LoaderLog> read_loader_log(const std::filesystem::path& game);

} // namespace corvane
