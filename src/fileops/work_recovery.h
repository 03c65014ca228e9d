#pragma once

#include "fileops/file_failure.h"

#include <filesystem>
#include <vector>

namespace corvane::fileops {

// Something that work cut short left behind, which is not finished without asking.
struct WorkLeftover {
    enum class Kind {
        unfinished_copy,      // a copy cut short; the mod is whole at its source
        copy_beside_source,   // a complete copy; the mod is still whole at its source
        copy_not_placed,      // a complete copy that could not be put in place
        original_after_move,  // what is left of a moved mod's original; the mod is at its target
        original_of_deletion, // what is left of a deleted mod
        unknown,              // anything else in a work folder
    };
    Kind kind = Kind::unknown;
    std::filesystem::path folder; // what a clean-up removes
    std::filesystem::path source; // the mod's folder before the work, when known
    std::filesystem::path target; // where a move was taking it, when known
};

struct WorkRecovery {
    std::vector<std::filesystem::path> finished; // moves completed: their targets
    std::vector<std::filesystem::path> restored; // mods put back where they were
    std::vector<WorkLeftover> leftovers;
    FileFailures failures; // what the recovery could not do or read
};

// Looks at the jobs in `work_folders` that no running job holds, and ends those that
// are safe to end alone: a complete copy whose source is gone is renamed into place
// (never replacing anything), a mod set aside by a move that went no further is
// renamed back, and jobs that hold nothing more are removed. Everything else is
// returned as left over, untouched.
WorkRecovery recover_work(const std::vector<std::filesystem::path>& work_folders);

// Removes a leftover's folder with everything in it, and the work folder that held it
// when that is then empty.
FileFailures clean_up_work(const std::filesystem::path& folder);

} // namespace corvane::fileops
