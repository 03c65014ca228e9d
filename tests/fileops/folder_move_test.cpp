#include "fileops/folder_move.h"
#include "fileops/no_replace_rename.h"
#include "support/disk.h"
#include "support/open_elsewhere.h"
#include "support/sample_mod.h"
#include "support/stopping_progress.h"

#include <gtest/gtest.h>

namespace corvane::fileops::testing {
namespace {

namespace fs = std::filesystem;

// What a move may leave. Anything else (the mod in neither place, or half of it
// anywhere) is a lost mod.
enum class Expect { Moved, Stayed, MovedWhereLinksCopy };

struct World {
    Scratch disk;
    fs::path source = disk / "game/mods/Sample Mod";
    fs::path target = disk / "game/mods_disabled/Sample Mod";
    fs::path outside = disk / "outside";
    std::unique_ptr<Uncopyable> held;
    Signature appeared; // what stood at the target right before the rename
};

struct MoveCase {
    const char* label;
    bool rename_fails = false; // the copy path, as across drives
    void (*prepare)(World&) = nullptr;
    Expect expect = Expect::Moved;
    // Makes something appear at the target right before the rename, as another
    // program may at any moment.
    void (*appear)(World&) = nullptr;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.label; }

// The rename as it fails between drives, the one refusal a move copies for.
std::error_code refused(const fs::path&, const fs::path&) {
    return std::make_error_code(std::errc::cross_device_link);
}

void no_target_folder(World& world) { fs::remove(world.target.parent_path()); }
void folder_at_target(World& world) { make_folders(world.target / "theirs"); }
void file_at_target(World& world) { write_file(world.target, "someone else's"); }
void uncopyable_entry(World& world) { world.held = make_uncopyable(world.source / "lua/held"); }
void link_inside(World& world) {
    ASSERT_TRUE(make_folder_link(world.outside, world.source / "lua/to_outside"));
}
void deep_inside(World& world) { make_long_chain(world.source / "deep", 420); }
void folder_appears(World& world) { make_folders(world.target); }
void file_appears(World& world) { write_file(world.target, "someone else's"); }
void link_appears(World& world) { ASSERT_TRUE(make_folder_link(world.outside, world.target)); }

// The move's rename, run after `c.appear` has put something at the target.
RenameFunction rename_for(const MoveCase& c, World& world) {
    RenameFunction base =
        c.rename_fails ? RenameFunction(refused) : RenameFunction(rename_no_replace);
    if (!c.appear) {
        return base;
    }
    return [&world, appear = c.appear, base](const fs::path& from, const fs::path& to) {
        appear(world);
        world.appeared = signature_of(world.target);
        return base(from, to);
    };
}

class MoveCases : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveCases, NeverLosesNorHalvesTheMod) {
    const MoveCase& c = GetParam();
    World world;
    make_sample_mod(world.source);
    write_file(world.outside / "keep.txt", "outside the mod");
    make_folders(world.target.parent_path());
    if (c.prepare) {
        c.prepare(world);
    }
    const Signature mod_before = signature_of(world.source);
    world.appeared = signature_of(world.target);
    const Signature outside_before = signature_of(world.outside);

    if (world.held) {
        world.held->hold();
    }
    const FolderMove move = move_folder(world.source, world.target, rename_for(c, world));
    world.held.reset();

    EXPECT_EQ(signature_of(world.outside), outside_before) << "a link was followed";
    const bool moved = c.expect == Expect::Moved ||
                       (c.expect == Expect::MovedWhereLinksCopy && links_are_copyable());
    if (moved) {
        EXPECT_EQ(move.outcome, MoveOutcome::moved) << move.failures.size() << " failures";
        EXPECT_FALSE(entry_exists(world.source));
        EXPECT_EQ(signature_of(world.target), mod_before);
    } else {
        EXPECT_EQ(move.outcome, MoveOutcome::not_moved);
        EXPECT_FALSE(move.failures.empty());
        EXPECT_TRUE(move.left_at_target.empty());
        EXPECT_EQ(signature_of(world.source), mod_before);
        EXPECT_EQ(signature_of(world.target), world.appeared)
            << "what was at the target is not left as it was, or a partial copy was left";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoveCases,
    ::testing::Values(
        MoveCase{"renamed"}, MoveCase{"copied_with_times_and_read_only_files", true},
        MoveCase{"copied_into_a_missing_folder", true, no_target_folder},
        MoveCase{"renamed_into_a_missing_folder_falls_back_to_a_copy", false, no_target_folder},
        MoveCase{"folder_at_the_target_is_never_merged", false, folder_at_target, Expect::Stayed},
        MoveCase{"file_at_the_target_is_never_replaced", true, file_at_target, Expect::Stayed},
        MoveCase{"entry_that_cannot_be_copied_takes_the_copy_back", true, uncopyable_entry,
                 Expect::Stayed},
        MoveCase{"link_inside_is_copied_as_a_link_or_refused", true, link_inside,
                 Expect::MovedWhereLinksCopy},
        MoveCase{"paths_past_260_characters", true, deep_inside},
        MoveCase{"folder_appearing_before_the_rename_is_never_merged", false, nullptr,
                 Expect::Stayed, folder_appears},
        MoveCase{"folder_appearing_before_the_copy_is_never_merged", true, nullptr, Expect::Stayed,
                 folder_appears},
        MoveCase{"file_appearing_before_the_rename_is_never_replaced", false, nullptr,
                 Expect::Stayed, file_appears},
        MoveCase{"link_appearing_before_the_rename_is_never_followed", false, nullptr,
                 Expect::Stayed, link_appears},
        MoveCase{"link_appearing_before_the_copy_is_never_followed", true, nullptr, Expect::Stayed,
                 link_appears}),
    [](const auto& info) { return std::string(info.param.label); });

// Files (and links) in a tree and the bytes of its files, links not followed.
WorkSize size_of(const fs::path& root) {
    WorkSize size;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory() || entry.is_symlink()) {
            ++size.files;
            size.bytes += entry.is_regular_file() ? entry.file_size() : 0;
        }
    }
    return size;
}

TEST(MoveProgress, TellsOfEveryFileCopiedAndRemoved) {
    Scratch disk;
    const fs::path source = disk / "mods/Sample Mod";
    make_sample_mod(source);
    const WorkSize size = size_of(source);
    StoppingProgress progress;

    const FolderMove move =
        move_folder(source, disk / "mods_disabled/Sample Mod", refused, &progress);

    ASSERT_EQ(move.outcome, MoveOutcome::moved);
    EXPECT_EQ(progress.files, 2 * size.files) << "each file once copied and once removed";
    EXPECT_EQ(progress.bytes, size.bytes);
}

TEST(MoveProgress, AStoppedCopyIsTakenBackAndTheModStaysWhole) {
    for (const std::uint64_t stop_after : {0, 1, 3}) {
        Scratch disk;
        const fs::path source = disk / "mods/Sample Mod";
        const fs::path target = disk / "mods_disabled/Sample Mod";
        make_sample_mod(source);
        const Signature before = signature_of(source);
        StoppingProgress progress(stop_after);

        const FolderMove move = move_folder(source, target, refused, &progress);

        EXPECT_EQ(move.outcome, MoveOutcome::not_moved) << stop_after;
        ASSERT_FALSE(move.failures.empty());
        EXPECT_EQ(move.failures.back().error, FileErrc::stopped);
        EXPECT_EQ(progress.files, stop_after) << "stopped as soon as asked";
        EXPECT_EQ(signature_of(source), before);
        EXPECT_FALSE(entry_exists(target));
        EXPECT_FALSE(entry_exists(target.parent_path())) << "the folder made for it goes too";
    }
}

// A work folder someone made a link to elsewhere is never entered: the copy is not
// built (nor the original set aside) wherever the link leads.
TEST(MoveThroughWork, RefusesAWorkFolderThatIsALink) {
    Scratch disk;
    const fs::path source = disk / "game/mods/Sample Mod";
    make_sample_mod(source);
    make_folders(disk / "game/mods_disabled");
    make_folders(disk / "elsewhere");
    ASSERT_TRUE(make_folder_link(disk / "elsewhere", disk / "game/.corvane-work"));
    const Signature before = signature_of(source);

    const FolderMove move = move_folder(source, disk / "game/mods_disabled/Sample Mod", refused);

    EXPECT_EQ(move.outcome, MoveOutcome::not_moved);
    ASSERT_FALSE(move.failures.empty());
    EXPECT_EQ(move.failures.front().error, FileErrc::link_refused);
    EXPECT_EQ(signature_of(source), before);
    EXPECT_TRUE(fs::is_empty(disk / "elsewhere"));
}

TEST(MoveAcrossFileSystems, CopiesThenRemovesTheSource) {
    const auto other = other_file_system();
    if (!other) {
        GTEST_SKIP() << "no second file system to move from here";
    }
    Scratch far(*other);
    Scratch near;
    const fs::path source = far / "mods/Sample Mod";
    const fs::path target = near / "mods_disabled/Sample Mod";
    make_sample_mod(source);
    make_folders(target.parent_path());
    const Signature before = signature_of(source);

    EXPECT_TRUE(rename_no_replace(source, target)) << "the rename should cross no file system";
    const FolderMove move = move_folder(source, target);

    EXPECT_EQ(move.outcome, MoveOutcome::moved);
    EXPECT_TRUE(move.copied);
    EXPECT_FALSE(entry_exists(source));
    EXPECT_EQ(signature_of(target), before);
}

TEST(MoveLinkMod, MovesTheLinkAndNeverWhatItPointsTo) {
    Scratch disk;
    const fs::path real = disk / "elsewhere/Real";
    const fs::path link = disk / "game/mods/Link";
    const fs::path target = disk / "game/mods_disabled/Link";
    write_file(real / "mod.txt", "real");
    make_folders(link.parent_path());
    make_folders(target.parent_path());
    ASSERT_TRUE(make_folder_link(real, link));
    const Signature real_before = signature_of(real);

    const FolderMove move = move_folder(link, target, refused);

    EXPECT_EQ(signature_of(real), real_before);
    if (links_are_copyable()) {
        EXPECT_EQ(move.outcome, MoveOutcome::moved);
        EXPECT_FALSE(entry_exists(link));
        EXPECT_EQ(read_file(target / "mod.txt"), "real");
    } else {
        EXPECT_EQ(move.outcome, MoveOutcome::not_moved);
        EXPECT_TRUE(entry_exists(link));
        EXPECT_FALSE(entry_exists(target));
    }
}

// A rename refuses to put a folder inside itself; a copy would copy into itself until
// the path grew too long, leaving a new folder inside the mod.
TEST(MoveIntoItself, IsRefusedBeforeAnythingIsCopied) {
    Scratch disk;
    const fs::path mod = disk / "mods/Sample";
    make_sample_mod(mod);
    make_folders(disk / "elsewhere");
    ASSERT_TRUE(make_folder_link(mod / "lua", disk / "elsewhere/into_lua"));
    const Signature before = signature_of(disk.root());

    for (const fs::path& target :
         {mod / "empty/Sample", mod / "lua/deep/Sample", disk / "elsewhere/into_lua/Sample"}) {
        const FolderMove move = move_folder(mod, target);
        EXPECT_EQ(move.outcome, MoveOutcome::not_moved) << target;
        ASSERT_EQ(move.failures.size(), 1u) << target;
        EXPECT_EQ(move.failures[0].error, FileErrc::into_itself) << target;
    }
    EXPECT_EQ(signature_of(disk.root()), before);
}

// A file with two names inside the mod stays one file with two names after a copy;
// a name shared with a file outside the mod becomes a file of the mod's own.
TEST(MoveKeeps, NamesOfOneFileAsOneFile) {
    Scratch disk;
    const fs::path mod = disk / "mods/Sample";
    const fs::path target = disk / "mods_disabled/Sample";
    make_sample_mod(mod);
    write_file(mod / "assets/first.bin", "one file");
    fs::create_hard_link(mod / "assets/first.bin", mod / "second.bin");
    write_file(disk / "outside/shared.txt", "outside");
    fs::create_hard_link(disk / "outside/shared.txt", mod / "lua/shared.txt");
    make_folders(target.parent_path());
    const Signature before = signature_of(mod);

    ASSERT_EQ(move_folder(mod, target, refused).outcome, MoveOutcome::moved);

    EXPECT_EQ(signature_of(target), before);
    write_file(target / "second.bin", "written through the second name");
    EXPECT_EQ(read_file(target / "assets/first.bin"), "written through the second name")
        << "two names became two files";
    write_file(target / "lua/shared.txt", "the mod's own");
    EXPECT_EQ(read_file(disk / "outside/shared.txt"), "outside")
        << "the copy is still tied to a file outside the mod";
}

// A folder that another program has open for a moment (a scanner reading a fresh
// copy, an Explorer window) cannot be renamed on Windows: the move waits for it and
// renames, rather than copying the whole mod only to be refused again.
TEST(MoveWhileOpenElsewhere, RenamesOnceTheOtherProgramLetsGo) {
    Scratch disk;
    const fs::path source = disk / "game/mods/Sample Mod";
    const fs::path target = disk / "game/mods_disabled/Sample Mod";
    make_sample_mod(source);
    make_folders(target.parent_path());
    const Signature mod = signature_of(source);

    FolderMove move;
    {
        const OpenForAMoment open(source);
        ASSERT_TRUE(open.opened());
        move = move_folder(source, target);
    }

    EXPECT_EQ(move.outcome, MoveOutcome::moved)
        << (move.failures.empty() ? "" : move.failures.front().error.message());
    EXPECT_FALSE(move.copied) << "copied on the same drive";
    EXPECT_FALSE(entry_exists(source));
    EXPECT_EQ(signature_of(target), mod);
}

// On Windows a rename refused for a reason a copy meets again (an open file, the
// permissions) is reported as it is, naming the mod, and nothing is copied; elsewhere
// every refusal is copied for (see posix/rename_fallback.cpp). Either way the mod is
// whole in one place.
TEST(MoveRefusedRename, IsCopiedForOnlyWhereACopyCanHelp) {
    Scratch disk;
    const fs::path source = disk / "game/mods/Sample Mod";
    const fs::path target = disk / "game/mods_disabled/Sample Mod";
    make_sample_mod(source);
    make_folders(target.parent_path());
    const Signature mod = signature_of(source);

    const FolderMove move = move_folder(source, target, [](const fs::path&, const fs::path&) {
        return std::make_error_code(std::errc::permission_denied);
    });

#ifdef _WIN32
    EXPECT_EQ(move.outcome, MoveOutcome::not_moved);
    EXPECT_FALSE(move.copied);
    ASSERT_EQ(move.failures.size(), 1u);
    EXPECT_EQ(move.failures[0].path, source);
    EXPECT_EQ(signature_of(source), mod);
    EXPECT_FALSE(entry_exists(target));
#else
    EXPECT_EQ(move.outcome, MoveOutcome::moved);
    EXPECT_TRUE(move.copied);
    EXPECT_EQ(signature_of(target), mod);
    EXPECT_FALSE(entry_exists(source));
#endif
}

} // namespace
} // namespace corvane::fileops::testing
