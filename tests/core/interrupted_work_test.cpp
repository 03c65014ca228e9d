#include "fileops/job_record.h"
#include "fileops/work_folders.h"
#include "fileops/work_job.h"
#include "modlibrary/interrupted_work.h"
#include "modlibrary/mod_library.h"
#include "support/file_kit.h"

#include <fstream>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

// Leaves in `game` what a move of mods/`name` into mods_disabled, killed between its
// two renames, leaves: the source set aside and a complete copy, in one job.
void move_cut_between_renames(const fs::path& game, const std::string& name) {
    const fs::path job = game / fileops::kWorkFolderName / ("move-" + name);
    for (const char* held : {fileops::kOriginal, fileops::kCompleteCopy}) {
        fs::create_directories(job / held);
        std::ofstream(job / held / "mod.txt") << name;
    }
    fs::create_directories(game / "mods_disabled");
    const fileops::JobRecord record{fileops::JobRecord::Kind::move,
                                    fs::absolute(game / "mods" / name),
                                    fs::absolute(game / "mods_disabled" / name)};
    std::ofstream(job / fileops::kRecordName) << record.to_text();
}

// Each game folder's work is its own: recovering one never touches another's.
TEST(InterruptedWork, IsRecoveredOnlyInTheGameFolderAsked) {
    Scratch disk;
    move_cut_between_renames(disk / "first", "Alpha");
    move_cut_between_renames(disk / "second", "Beta");

    const InterruptedWork work = recover_interrupted_work(disk / "first", default_mod_locations());

    EXPECT_EQ(work.finished, 1);
    EXPECT_TRUE(work.failures.isEmpty());
    EXPECT_EQ(read_file(disk / "first/mods_disabled/Alpha/mod.txt"), "Alpha");
    ASSERT_EQ(work.leftovers.size(), 1u) << "the original, set aside";
    EXPECT_TRUE(work.leftovers[0].what.startsWith("What is left of Alpha after it moved to "));
    EXPECT_TRUE(work.leftovers[0].what.endsWith("mods_disabled/Alpha"));
    EXPECT_FALSE(fs::exists(disk / "second/mods_disabled/Beta"));
    EXPECT_TRUE(fs::exists(disk / "second/.corvane-work/move-Beta/copy/mod.txt"));
}

// What a refresh of `game` finds that interrupted work left, installs included, as
// the window gathers it.
InterruptedWork work_left_in(const fs::path& game) {
    InterruptedWork work = recover_interrupted_work(game, default_mod_locations());
    ModLibrary library;
    EXPECT_FALSE(library.refresh(game));
    add_unfinished_installs(library.work_entries(), work);
    return work;
}

// An install cut short is reported, and its clean-up removes it and nothing more.
TEST(InterruptedWork, UnfinishedInstallIsReportedAndCleanedUpAlone) {
    Scratch disk;
    disk.write_file("game/mods/.corvane-install-1a2b/Archive Mod/mod.txt", "{}");
    disk.write_file("game/mods/Kept/mod.txt", "{}");

    const InterruptedWork work = work_left_in(disk / "game");
    ASSERT_EQ(work.leftovers.size(), 1u);
    EXPECT_EQ(work.leftovers[0].folder, disk / "game/mods/.corvane-install-1a2b");
    EXPECT_TRUE(work.leftovers[0].what.startsWith("An unfinished install in "));

    EXPECT_TRUE(clean_up_leftovers(work.leftovers).isEmpty());
    EXPECT_FALSE(fs::exists(disk / "game/mods/.corvane-install-1a2b"));
    EXPECT_TRUE(fs::exists(disk / "game/mods/Kept/mod.txt"));
    disk.make_dir("game/mods_disabled/.corvane-install-2");
    fs::remove_all(disk / "game/mods/Kept");
    const InterruptedWork again = work_left_in(disk / "game");
    EXPECT_TRUE(clean_up_leftovers(again.leftovers).isEmpty());
    EXPECT_TRUE(fs::is_directory(disk / "game/mods_disabled")) << "a mod folder emptied stays";
}

} // namespace
} // namespace corvane::testing
