#pragma once

#include <QString>
#include <filesystem>

namespace corvane {

// One selected row of the mod list, as the user saw it.
struct SelectedMod {
    int item_id = 0;
    QString name;
    QString type;   // a type name of the mod type table
    QString status; // "Enabled" or "Disabled"
    std::filesystem::path path;
};

} // namespace corvane
