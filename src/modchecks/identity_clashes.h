#pragma once

#include "modchecks/mod_set.h"

#include <QString>
#include <vector>

namespace corvane {

enum class IdentityClash {
    SameName,           // SuperBLT loads both, as two copies of one mod
    SameUpdateId,       // mod.txt "updates" identifier: the updater mixes them up
    SameAssetUpdatesId, // main.xml <AssetUpdates id>: BeardLib's updater mixes them up
};

struct IdentityFinding {
    IdentityClash clash = IdentityClash::SameName;
    QString value;                 // the shared name or identifier
    std::vector<std::size_t> mods; // two or more enabled mods, in mod order
};

// Names and update identifiers that more than one enabled mod gives, in the order
// of the clash kinds and then of the value.
std::vector<IdentityFinding> find_identity_clashes(const ModSet& set);

} // namespace corvane
