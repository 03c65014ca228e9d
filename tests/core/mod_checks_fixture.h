#pragma once

#include "modchecks/mod_set.h"
#include "support/file_kit.h"

#include <map>
#include <string>
#include <vector>

namespace corvane::testing {

// A small game folder made of files given by their path from the game folder.
using GameFiles = std::map<std::string, std::string>;

// Writes `files` below `game` and reads its mods.
ModSet make_mod_set(const Scratch& game, const GameFiles& files);

// A mod by its path from the game folder ("Maps/Heist"), as "kind folder/name".
std::string mod_path(const ModSet& set, std::size_t id);
std::string mod_paths(const ModSet& set, const std::vector<std::size_t>& ids);

} // namespace corvane::testing
