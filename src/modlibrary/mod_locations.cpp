#include "modlibrary/mod_locations.h"

#include <algorithm>

namespace corvane {

std::vector<ModLocation> default_mod_locations() {
    return {
        {QStringLiteral("BLT / SuperBLT Mods"), QStringLiteral("mods"),
         QStringLiteral("mods_disabled")},
        {QStringLiteral("Mod Overrides"), QStringLiteral("assets/mod_overrides"),
         QStringLiteral("assets/mod_overrides_disabled")},
        {QStringLiteral("BeardLib Maps"), QStringLiteral("Maps"), QStringLiteral("Maps_disabled")},
    };
}

const ModLocation* find_location(const std::vector<ModLocation>& locations,
                                 const QString& type_name) {
    const auto found =
        std::find_if(locations.begin(), locations.end(),
                     [&](const ModLocation& row) { return row.type_name == type_name; });
    return found == locations.end() ? nullptr : &*found;
}

} // namespace corvane
