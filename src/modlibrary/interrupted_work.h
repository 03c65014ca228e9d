#pragma once

#include "fileops/work_progress.h"
#include "fileops/work_recovery.h"
#include "modlibrary/mod_locations.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

namespace corvane {

// One thing that a move, a deletion, an install or a clean-up cut short left behind,
// and that is only taken apart when the user agrees.
struct WorkLeftover {
    QString what; // in the user's words: what it is, and where the whole mod is
    std::filesystem::path folder;
    // The game's six mod folders when it was found: Clean Up judges it again by them.
    std::vector<std::filesystem::path> mod_folders;
};

struct InterruptedWork {
    int finished = 0; // moves and replacements completed: their copy is now in place
    int restored = 0; // mods put back where they were
    std::vector<WorkLeftover> leftovers;
    QStringList failures;                           // what could not be finished, and why
    std::vector<std::filesystem::path> mod_folders; // where it was looked for
};

// Finds what work cut short (Corvane closed, killed, or the machine off) left in the
// work folders of `game_dir`'s mod folders and inside those folders, finishes what is
// safe to finish alone, and returns the rest. A job or install still running, in this
// process or another, is left alone.
// With fileops::ModFolderEntries::left_to_caller it does not list the mod folders
// themselves: a refresh lists them next, and hands what it found to
// add_mod_folder_leftovers().
InterruptedWork
recover_interrupted_work(const std::filesystem::path& game_dir,
                         const std::vector<ModLocation>& locations,
                         fileops::ModFolderEntries entries = fileops::ModFolderEntries::looked_at);

// Adds what `work_entries` (the entries with Corvane's work names that a listing found
// inside the mod folders) left over: installs cut short that nothing runs, clean-ups
// cut short, and anything else of such a name, each once.
void add_mod_folder_leftovers(const std::vector<std::filesystem::path>& work_entries,
                              InterruptedWork& work);

struct LeftoverCleanUp {
    QStringList put_back; // mods put back into a mod folder: where each now is
    QStringList kept;     // what was left as it is, and why
    QStringList failures; // what could not be done, with the system's message and path
};

// Clean Up: takes the leftovers apart, each judged again from what is on disk now
// (see fileops::clean_up_work): the only whole copy of a mod is put back or kept,
// never removed, and whatever is not provably Corvane's own, or runs again, is left
// alone. Safe to run off the window's thread; with `progress`, tells it of each file
// removed (a removal never stops early).
LeftoverCleanUp clean_up_interrupted_work(const std::vector<WorkLeftover>& leftovers,
                                          fileops::WorkProgress* progress = nullptr);

// clean_up_interrupted_work() for callers that show only what went wrong: what was
// kept, then what failed.
QStringList clean_up_leftovers(const std::vector<WorkLeftover>& leftovers,
                               fileops::WorkProgress* progress = nullptr);

} // namespace corvane
