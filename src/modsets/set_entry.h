#pragma once

#include "modlibrary/mod_locations.h"

#include <QString>

namespace corvane {

// One line of a mod set: which mod (its type and folder name) and whether the set
// wants it enabled. The name, version and update identifier are written for the
// reader, from the mod's own definition; reading a set keeps them only to say what
// to get when the mod is not installed.
struct SetEntry {
    ModType type = ModType::BltMods;
    bool enabled = false;
    QString folder;
    QString name;
    QString version;
    QString update_id;
    int line = 0; // where a read set had it; 0 for a set taken from the mods
};

} // namespace corvane
