#pragma once

#include "fileops/file_failure.h"
#include "fileops/work_progress.h"

#include <filesystem>
#include <vector>

namespace corvane::fileops {

struct WorkCleanUp {
    // Whole copies put back into a mod folder (never replacing anything), because no
    // whole copy of their mod was left there: where each now is.
    std::vector<std::filesystem::path> put_back;
    // Left as they are: not provably Corvane's own, still held by a running job or
    // install, or the only whole copy of a mod that could not be put back.
    std::vector<std::filesystem::path> kept;
    FileFailures failures; // with the system's message and the path concerned
};

// Cleans up one leftover `folder` that recover_work() reported for the game's mod
// folders `mod_folders`, deciding again from what is on disk now. A job whose record
// leads out of the mod folders, and anything else Corvane cannot prove is its own, is
// kept untouched; so is a job or an install that runs again. A whole copy of a mod
// (a complete copy, or an original set aside by a move) with no whole copy of that mod
// left in a mod folder is first put back: a copy at the move's target, an original at
// its source, else at the other. Then the folder leaves recovery's reach with one
// rename (to a name starting with kRemovalPrefix, which nothing ever puts back) and
// is taken apart there, so a clean-up cut short at any moment never lets a half mod
// reach the game. With `progress`, tells it of each file removed; the removal runs
// to its end once started.
WorkCleanUp clean_up_work(const std::filesystem::path& folder,
                          const std::vector<std::filesystem::path>& mod_folders,
                          WorkProgress* progress = nullptr);

} // namespace corvane::fileops
