#pragma once

#include "modinstall/install_plan.h"
#include "modlibrary/mod_locations.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

// An installed mod that a part of an install plan updates: a folder of the part's
// name in the enabled or the disabled folder of its type.
struct ExistingMod {
    std::size_t part = 0;         // the part's place in the plan
    std::filesystem::path folder; // the installed mod
    bool enabled = true;
    QString old_version; // as its mod.txt, else its main.xml, says; empty where neither does
    QString new_version; // as the archive's says
    // Files of the installed mod that the archive does not hold (what the player set
    // up inside the mod folder among them), relative to the mod, with "/".
    QStringList only_in_old;
};

// The parts of `plan` whose mod is already installed in `game_dir`.
std::vector<ExistingMod> find_existing_mods(const ArchiveContents& contents,
                                            const InstallPlan& plan,
                                            const std::filesystem::path& game_dir,
                                            const std::vector<ModLocation>& locations);

// `name` itself when none of `folders` holds it, else the first of "<name> (2)",
// "<name> (3)"… that none holds.
std::string free_mod_name(const std::string& name,
                          const std::vector<std::filesystem::path>& folders);

} // namespace corvane
