#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace corvane {

// One kind of mod and the pair of folders, relative to the game folder and written
// with "/" between components, that hold its enabled and its disabled mods.
struct ModLocation {
    QString type_name;
    QString enabled_folder;
    QString disabled_folder;
};

// The fixed table of mod kinds, in the order of listing and of folder creation.
std::vector<ModLocation> default_mod_locations();

// The row of `locations` whose type name is `type_name`, or nullptr.
const ModLocation* find_location(const std::vector<ModLocation>& locations,
                                 const QString& type_name);

} // namespace corvane
