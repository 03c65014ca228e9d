#pragma once

#include <QString>
#include <optional>

namespace corvane {

// The folders that SuperBLT keeps for itself in "mods": its own code and the
// places where it writes. They are not mods, and moving or deleting one breaks
// every BLT mod or their settings.
enum class LoaderFolder { Base, Logs, Saves, Downloads };

// Which of the loader's folders `name` is, in any letter case (on Windows, where
// the game runs, the file system does not tell "Saves" from "saves"), or nothing.
std::optional<LoaderFolder> loader_folder(const QString& name);

} // namespace corvane
