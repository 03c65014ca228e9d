#pragma once

#include "modchecks/mod_set.h"

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace corvane {

// What SuperBLT's active profile says, from mods/saves/blt_data.txt.
struct InGameProfile {
    int number = 1;         // the profile's place in the list, from 1, as the game counts
    QString name;           // empty where the profile has none: the game then numbers it
    QSet<QString> disabled; // folders the profile lists with "enabled" not true
};

// The active profile of blt_data.txt, as the loader picks it: "profile_index"
// (from 1, kept within the list), and a file without profiles holds one made of its
// "mods". Nothing when the file is missing or cannot be read as JSON.
std::optional<InGameProfile> read_in_game_profile(const std::filesystem::path& game);

struct SwitchedOffInGame {
    std::size_t mod = 0;
    int profile_number = 1;
    QString profile_name;
};

// True when the profile switches off `mod`, an enabled SuperBLT mod. A mod the
// profile does not list counts as on; so does one whose mod.txt says
// "undisablable", and "base".
bool switched_off_in(const InGameProfile& profile, const ModEntry& mod);

// The enabled SuperBLT mods that the profile switches off, in mod order.
std::vector<SwitchedOffInGame> find_switched_off(const ModSet& set, const InGameProfile& profile);

} // namespace corvane
