#pragma once

#include "modlibrary/mod_locations.h"

#include <QString>
#include <cstddef>
#include <filesystem>

namespace corvane {

// One selected row of the mod list: which row, the mod's name (its folder's), its
// type, whether it is enabled, and its folder.
struct SelectedMod {
    std::size_t item_id = 0;
    QString name;
    ModType type = ModType::BltMods;
    bool enabled = false;
    std::filesystem::path path;
};

} // namespace corvane
