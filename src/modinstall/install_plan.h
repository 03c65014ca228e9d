#pragma once

#include "modinstall/archive_contents.h"
#include "modinstall/entry_path.h"
#include "modlibrary/mod_locations.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace corvane {

// One mod folder an archive installs: the entries below `source` (components inside
// the archive) become the folder `name` in the enabled folder of `type`.
struct PlannedMod {
    EntryPath source;
    std::string name;
    ModType type = ModType::BltMods;
    std::uint64_t bytes = 0; // its files' declared sizes
};

// Where an archive's contents go, decided from its headers alone.
struct InstallPlan {
    std::vector<PlannedMod> parts;
    // When not empty, the type of the one part is the user's to choose among these,
    // the likelier first; `type` holds that one.
    std::vector<ModType> choices;
    // What the parts hold: files (and links) and bytes as declared.
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
};

// Why an archive is refused as a whole: the entry concerned and the reason.
struct PlanRefusal {
    std::string entry;
    std::string reason;
};

// Decides where each part of the archive goes: "mod.txt" at the top or in a single
// top folder makes a BLT mod; the game folder's own layout ("mods", "assets/
// mod_overrides", "Maps") sends each mod in it to its folder; a BeardLib "main.xml"
// makes a map or an override (the user chooses); anything else is the user's to
// place. `archive_stem` names the mod when no single top folder does. Refuses the
// whole archive for any entry that could reach outside its mod, that is no file,
// folder or link, or that clashes with another entry.
std::variant<InstallPlan, PlanRefusal> plan_install(const ArchiveContents& contents,
                                                    const std::string& archive_stem);

// The file name of an archive without its extension (".zip", ".tar.gz" and alike).
std::string archive_stem(const std::string& file_name);

} // namespace corvane
