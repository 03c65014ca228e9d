#pragma once

#include <cstdint>
#include <filesystem>

namespace corvane::fileops::testing {

enum class KilledWork {
    move,         // move_folder as Corvane calls it
    move_by_copy, // move_folder with a rename that always fails, as across drives
    deletion,     // delete_folder
    clean_up,     // clean_up_work of `source`, for the mod folders `target`/mods and
                  // `target`/mods_disabled of the game folder `target`
    replacement,  // the mod folder `target` replaced by a copy of `source`, as an
                  // install that updates a mod replaces it
};

// Runs `work` on `source` (and `target`) in a child process that is killed, as a task
// manager kills, in place of its `step`-th file step (see fileops/file_steps.h). True
// when it was killed, false when it ended first. A fork on POSIX; on Windows the test
// program started again, told what to do through its environment, which ends itself
// with TerminateProcess.
bool killed_at_step(std::uint64_t step, KilledWork work, const std::filesystem::path& source,
                    const std::filesystem::path& target = {});

// Runs `work` as the child does, for the given step.
void run_killed_work(std::uint64_t step, KilledWork work, const std::filesystem::path& source,
                     const std::filesystem::path& target, void (*stop)());

} // namespace corvane::fileops::testing
