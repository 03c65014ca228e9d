#pragma once

#include "modlibrary/mod_listing.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <vector>

namespace corvane {

enum class ProblemKind {
    None,
    LoaderFolder,     // one of the mod loader's own folders, not a mod
    NoDefinition,     // a BLT mod without mod.txt at its top: the game does not load it
    DefinitionNested, // its mod.txt sits one folder down, in `detail`
    SameName,         // enabled more than once under the mod.txt name `detail`
};

struct ModProblem {
    ProblemKind kind = ProblemKind::None;
    QString detail;
    QStringList others; // SameName: the other folders with that name
};

// Looks into the BLT mods of a listing (and only those: maps and overrides have no
// definition the game needs) and returns one entry per row. Reads each mod's top
// level and, where mod.txt is missing, the level below. Meant to run off the GUI
// thread on a copy of the listing; returns early, with what it has, once
// `cancelled` is set.
std::vector<ModProblem> find_problems(const ModListing& listing,
                                      const std::atomic<bool>& cancelled);

} // namespace corvane
