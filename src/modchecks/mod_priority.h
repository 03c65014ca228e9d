#pragma once

#include "modchecks/mod_set.h"

namespace corvane {

// A mod's load order as its loader reads it; higher loads first, equal ones in no
// fixed order.
struct ModPriority {
    double value = 0;
    bool stated = false; // false: the loader's default (SuperBLT 0, BeardLib 1)
};

// SuperBLT's priority for a mod it loads (mod.txt "priority"), else BeardLib's
// (main.xml "priority"), else nothing: overrides and other folders have no order.
std::optional<ModPriority> mod_priority(const ModEntry& mod);

} // namespace corvane
