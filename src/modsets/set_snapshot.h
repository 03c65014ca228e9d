#pragma once

#include "modlibrary/selected_mod.h"
#include "modsets/set_entry.h"

#include <QString>
#include <filesystem>
#include <variant>
#include <vector>

namespace corvane {

// The mods of `game_dir` as they are on disk now, in list order, or why a mod folder
// could not be listed. The mod loader's own folders and Corvane's work folders are
// not mods of a set and are left out.
std::variant<std::vector<SelectedMod>, QString>
installed_mods(const std::filesystem::path& game_dir);

// A set of the mods as they are.
struct SetSnapshot {
    // One entry per mod, in the order of the mod type table and, within a type, in
    // case-blind name order whatever the state, so a mod keeps its line when it is
    // switched. A mod found in both folders of its type is written once, enabled,
    // as the game loads it.
    std::vector<SetEntry> entries;
    // Mods whose folder names no set line can hold (see set_can_name).
    std::vector<SelectedMod> left_out;
};

// The set of `mods`, with each mod's name, version and update identifier read
// from its definition (mod.txt, else main.xml).
SetSnapshot take_snapshot(const std::vector<SelectedMod>& mods);

} // namespace corvane
