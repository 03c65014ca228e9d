#pragma once

#include "modlibrary/mod_locations.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

namespace corvane {

// One thing that a move, a deletion or an install cut short left behind, and that is
// only removed when the user agrees.
struct WorkLeftover {
    QString what; // in the user's words
    std::filesystem::path folder;
};

struct InterruptedWork {
    int finished = 0; // moves completed: their copy is now in place
    int restored = 0; // mods put back where they were
    std::vector<WorkLeftover> leftovers;
    QStringList failures; // what could not be finished, and why
};

// Finds what work cut short (Corvane closed, killed, or the machine off) left in the
// work folders of `game_dir` and its mod folders, finishes what is safe to finish
// alone, and returns the rest. A job still running is left alone.
InterruptedWork recover_interrupted_work(const std::filesystem::path& game_dir,
                                         const std::vector<ModLocation>& locations);

// Adds to `work` the folders of installs that never ended among `work_entries`, the
// work folders a listing found inside the mod folders.
void add_unfinished_installs(const std::vector<std::filesystem::path>& work_entries,
                             InterruptedWork& work);

// Removes the leftovers' folders; returns what could not be removed.
QStringList clean_up_leftovers(const std::vector<WorkLeftover>& leftovers);

} // namespace corvane
