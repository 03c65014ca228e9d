#include "fileops/folder_deletion.h"
#include "fileops/folder_move.h"
#include "fileops/tree_copy.h"
#include "fileops/tree_removal.h"
#include "fileops/work_folders.h"
#include "support/disk.h"
#include "support/open_elsewhere.h"
#include "support/sample_mod.h"
#include "support/stopping_progress.h"

#include <gtest/gtest.h>
#include <set>

namespace corvane::fileops::testing {
namespace {

namespace fs = std::filesystem;

bool names(const FileFailures& failures, const fs::path& path) {
    for (const FileFailure& failure : failures) {
        if (failure.path == path) {
            return true;
        }
    }
    return false;
}

TEST(RemoveTree, RemovesReadOnlyFilesAndPathsPast260Characters) {
    Scratch disk;
    const fs::path mod = disk / "Sample";
    make_sample_mod(mod);
    make_long_chain(mod / "deep", 420);

    EXPECT_TRUE(remove_tree(mod).empty());
    EXPECT_FALSE(entry_exists(mod));
    EXPECT_TRUE(entry_exists(disk.root()));
}

TEST(RemoveTree, NeverRemovesWhatALinkInsidePointsTo) {
    Scratch disk;
    const fs::path mod = disk / "Sample";
    make_sample_mod(mod);
    write_file(disk / "outside/keep.txt", "outside the mod");
    const fs::path link = mod / "lua/to_outside";
    ASSERT_TRUE(make_folder_link(disk / "outside", link));
    const Signature outside_before = signature_of(disk / "outside");

    const FileFailures failures = remove_tree(mod);

    EXPECT_EQ(signature_of(disk / "outside"), outside_before);
    if (links_are_removable()) {
        EXPECT_TRUE(failures.empty());
        EXPECT_FALSE(entry_exists(mod));
    } else {
        // The link is left and named; everything else is gone.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].error, FileErrc::link_not_removable);
        EXPECT_EQ(failures[0].path, link);
        EXPECT_FALSE(entry_exists(mod / "mod.txt"));
        EXPECT_FALSE(entry_exists(mod / "lua/main.lua"));
    }
}

TEST(RemoveTree, RefusesAFolderThatIsItselfALink) {
    Scratch disk;
    write_file(disk / "real/keep.txt", "keep");
    ASSERT_TRUE(make_folder_link(disk / "real", disk / "link"));

    const FileFailures failures = remove_tree(disk / "link");

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].error, FileErrc::link_refused);
    EXPECT_TRUE(entry_exists(disk / "link"));
    EXPECT_EQ(read_file(disk / "real/keep.txt"), "keep");
}

TEST(RemoveTree, GoesOnPastWhatCannotBeRemovedAndNamesEachPath) {
    Scratch disk;
    const fs::path mod = disk / "Sample";
    make_sample_mod(mod);
    write_file(mod / "a/stuck.txt", "1");
    write_file(mod / "b/stuck.txt", "2");
    const auto first = pin(mod / "a/stuck.txt");
    const auto second = pin(mod / "b/stuck.txt");
    if (!first || !second) {
        GTEST_SKIP() << "this system cannot pin a file here (root needs a file system with "
                        "the immutable flag)";
    }

    const FileFailures failures = remove_tree(mod);

    EXPECT_TRUE(names(failures, mod / "a/stuck.txt"));
    EXPECT_TRUE(names(failures, mod / "b/stuck.txt"));
    EXPECT_EQ(failures.size(), 2u) << "folders left full by those are not reported again";
    EXPECT_FALSE(entry_exists(mod / "mod.txt"));
    EXPECT_FALSE(entry_exists(mod / "lua"));
}

// A path that ends in "." or ".." names the folder it sits in, or the one above:
// removing it would empty a folder that was never asked for.
TEST(RemoveTree, RefusesPathsEndingInDotOrDotDot) {
    Scratch disk;
    write_file(disk / "mods/real/mod.txt", "real");
    write_file(disk / "mods/other/mod.txt", "other");
    write_file(disk / "target/keep.txt", "keep");
    ASSERT_TRUE(make_folder_link(disk / "target", disk / "mods/link"));
    const Signature before = signature_of(disk.root());

    for (const char* path : {"mods/real/..", "mods/real/../", "mods/link/.", "mods/real/./"}) {
        const FileFailures failures = remove_tree(disk / path);
        ASSERT_EQ(failures.size(), 1u) << path;
        EXPECT_EQ(failures[0].error, FileErrc::dot_entry) << path;
    }
    EXPECT_EQ(signature_of(disk.root()), before);
}

// Windows' own path clean-up drops trailing dots and spaces and reads "..." as ".",
// so such a name would lead the removal to its sibling or its parent.
TEST(RemoveTree, RemovesExactlyTheNamedFolderWhateverItsName) {
    for (const char* name : {"Mod.", "Mod ", "...", "a..", "Mod. ."}) {
        Scratch disk;
        write_file(disk / "mods/Mod/mod.txt", "sibling");
        write_file(disk / "mods/a/mod.txt", "sibling");
        write_file(disk / "mods" / name / "mod.txt", "victim");
        ASSERT_EQ(read_file(disk / "mods" / name / "mod.txt"), "victim") << name;
        const Signature siblings = signature_of(disk / "mods/Mod");

        EXPECT_TRUE(remove_tree(disk / "mods" / name).empty()) << name;
        EXPECT_FALSE(entry_exists(disk / "mods" / name)) << name;
        EXPECT_EQ(signature_of(disk / "mods/Mod"), siblings) << name;
        EXPECT_TRUE(entry_exists(disk / "mods/a/mod.txt")) << name;
    }
}

// After a complete copy, the source goes only where it is still what was copied.
TEST(RemoveCopied, LeavesWhatChangedOrAppearedSinceTheCopy) {
    Scratch disk;
    const fs::path mod = disk / "mods/Sample";
    make_sample_mod(mod);
    const TreeCopy copy = copy_tree(mod, disk / "mods_disabled/Sample");
    ASSERT_TRUE(copy.failures.empty());
    write_file(mod / "lua/saved_meanwhile.txt", "new");
    write_file(mod / "mod.txt", "{ \"name\": \"Sample\", \"version\": 2 }");
    make_folders(mod / "empty/made_meanwhile");

    const FileFailures left = remove_copied(mod, copy.copied);

    std::set<fs::path> named;
    for (const FileFailure& failure : left) {
        EXPECT_EQ(failure.error, FileErrc::changed_since_copy) << failure.path;
        named.insert(failure.path);
    }
    EXPECT_EQ(named, (std::set<fs::path>{mod / "lua/saved_meanwhile.txt", mod / "mod.txt",
                                         mod / "empty/made_meanwhile"}));
    EXPECT_EQ(read_file(mod / "lua/saved_meanwhile.txt"), "new");
    EXPECT_FALSE(entry_exists(mod / "lua/main.lua"));
    EXPECT_FALSE(entry_exists(mod / "lua/deep"));
}

TEST(RemoveTree, RefusesWhatIsNotAFolder) {
    Scratch disk;
    write_file(disk / "file", "x");
    EXPECT_FALSE(remove_tree(disk / "file").empty());
    EXPECT_TRUE(entry_exists(disk / "file"));
    EXPECT_FALSE(remove_tree(disk / "missing").empty());
}

std::size_t files_in(const fs::path& folder) {
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    return files;
}

// An install in another window renames the folder this removal is in into place: the
// removal stops before the next folder, and the mod where it now is keeps all but the
// files of the one folder the removal was in.
TEST(RemoveTree, StopsWhenItsFolderIsRenamedAwayUnderIt) {
    Scratch disk;
    const fs::path holder = disk / "mods/.corvane-install-1";
    write_file(holder / "unpacked/mod.txt", "{}");
    for (int i = 0; i < 60; ++i) {
        write_file(holder / "unpacked" / std::to_string(i % 6) / std::to_string(i), "x");
    }
    const fs::path placed = disk / "mods/BigMod";
    std::error_code renamed = make_error_code(std::errc::operation_canceled);
    StoppingProgress watch(UINT64_MAX, [&] {
        if (renamed == std::errc::operation_canceled) {
            fs::rename(holder / "unpacked", placed, renamed);
        }
    });

    const FileFailures failures = remove_tree(holder, ReadOnlyFolders::Fail, &watch);

    if (renamed) {
        GTEST_SKIP() << "this system cannot rename a folder being listed: " << renamed.message();
    }
    EXPECT_GE(files_in(placed), 61u - 10u) << "the removal went on in the folder's new place";
    bool stopped = false;
    for (const FileFailure& failure : failures) {
        stopped = stopped || failure.error == FileErrc::moved_away;
    }
    EXPECT_TRUE(stopped);
}

// A deletion first takes the mod out of the game's view by a rename, then takes it
// apart: links inside are removed or left, never followed.
TEST(DeleteFolder, TakesTheModAwayAndNeverFollowsALinkInside) {
    Scratch disk;
    const fs::path mod = disk / "game/mods/Sample";
    make_sample_mod(mod);
    write_file(disk / "outside/keep.txt", "outside the mod");
    ASSERT_TRUE(make_folder_link(disk / "outside", mod / "lua/to_outside"));
    const Signature outside_before = signature_of(disk / "outside");

    const FileFailures failures = delete_folder(mod);

    EXPECT_EQ(signature_of(disk / "outside"), outside_before);
    EXPECT_FALSE(entry_exists(mod)) << "half a mod left where the game loads it";
    EXPECT_TRUE(entry_exists(disk / "game/mods"));
    if (links_are_removable()) {
        EXPECT_TRUE(failures.empty()) << failures.size() << " failures";
    }
}

// Game folders nest deeply (a library on a long path, a user's long name): the whole
// deletion, its work folder and its job, works past 300 characters of path.
TEST(DeleteFolder, TakesTheModAwayUnderAGameFolderPast300Characters) {
    Scratch disk;
    fs::path game = disk.root();
    for (int level = 0; level < 10; ++level) {
        game /= kChainFolder;
    }
    const fs::path mod = game / "mods" / "Sample.";
    make_sample_mod(mod);
    make_sample_mod(game / "mods" / "Sample");

    const FileFailures failures = delete_folder(mod);

    EXPECT_TRUE(failures.empty()) << failures.front().error.message();
    EXPECT_FALSE(entry_exists(mod));
    EXPECT_TRUE(entry_exists(game / "mods" / "Sample" / "mod.txt")) << "its neighbour went";
    EXPECT_FALSE(entry_exists(game / kWorkFolderName)) << "work left behind";
}

TEST(DeleteFolder, RefusesALinkToAFolderAndWhatIsNoFolder) {
    Scratch disk;
    write_file(disk / "elsewhere/Real/keep.txt", "keep");
    make_folders(disk / "game/mods");
    ASSERT_TRUE(make_folder_link(disk / "elsewhere/Real", disk / "game/mods/Link"));
    write_file(disk / "game/mods/file", "x");

    const FileFailures link = delete_folder(disk / "game/mods/Link");
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link[0].error, FileErrc::link_refused);
    EXPECT_EQ(link[0].path, disk / "game/mods/Link");
    EXPECT_TRUE(entry_exists(disk / "game/mods/Link"));
    EXPECT_EQ(read_file(disk / "elsewhere/Real/keep.txt"), "keep");

    EXPECT_FALSE(delete_folder(disk / "game/mods/file").empty());
    EXPECT_EQ(read_file(disk / "game/mods/file"), "x");
    EXPECT_FALSE(delete_folder(disk / "game/mods/missing").empty());
}

// A link to a file outside the mod. Wine and Proton list a Unix link as the plain
// file it points to and open that file in its place; removing it would remove the
// file outside. Each entry is checked through its own handle before it goes.
enum class Removal { deletion, move_by_copy };

class LinkToAFileOutside : public ::testing::TestWithParam<Removal> {};

TEST_P(LinkToAFileOutside, IsRemovedAsALinkOrLeftAndNamed) {
    Scratch disk;
    const fs::path mod = disk / "game/mods/Sample";
    const fs::path link = mod / "lua/outside.txt";
    make_sample_mod(mod);
    write_file(disk / "outside/keep.txt", "outside the mod");
    ASSERT_TRUE(make_file_link(disk / "outside/keep.txt", link));

    FileFailures failures;
    if (GetParam() == Removal::deletion) {
        failures = delete_folder(mod);
    } else {
        make_folders(disk / "game/mods_disabled");
        const FolderMove move = move_folder(
            mod, disk / "game/mods_disabled/Sample", [](const fs::path&, const fs::path&) {
                return std::make_error_code(std::errc::cross_device_link);
            });
        failures = move.failures;
    }

    EXPECT_EQ(read_file(disk / "outside/keep.txt"), "outside the mod") << "a link was followed";
    EXPECT_FALSE(entry_exists(mod)) << "half a mod left where the game loads it";
    for (const FileFailure& failure : failures) {
        EXPECT_EQ(failure.error, FileErrc::link_not_removable) << failure.error.message();
        EXPECT_EQ(failure.path.filename(), "outside.txt");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LinkToAFileOutside,
                         ::testing::Values(Removal::deletion, Removal::move_by_copy),
                         [](const auto& info) {
                             return info.param == Removal::deletion ? "deletion" : "move_by_copy";
                         });

// READONLY belongs to the file, not to one of its names: removing a read-only name
// in the mod of a file with another name outside leaves that file read-only.
TEST(RemoveTree, LeavesAFileLinkedOutsideTheModAsItWas) {
    Scratch disk;
    const fs::path mod = disk / "mod";
    make_sample_mod(mod);
    write_file(disk / "outside/keep.txt", "outside the mod");
    make_read_only(disk / "outside/keep.txt");
    std::error_code error;
    fs::create_hard_link(disk / "outside/keep.txt", mod / "linked.txt", error);
    if (error) {
        GTEST_SKIP() << "no hard links here: " << error.message();
    }

    const FileFailures failures = remove_tree(mod);

    EXPECT_TRUE(failures.empty()) << failures.front().error.message();
    EXPECT_FALSE(entry_exists(mod));
    EXPECT_EQ(read_file(disk / "outside/keep.txt"), "outside the mod");
    EXPECT_TRUE(is_read_only(disk / "outside/keep.txt"));
}

// A scanner reads a fresh file of a mod being deleted, sharing its deletion, and lets
// go a moment later. Where the system keeps the name of a file removed until then, its
// folder is found not empty and read again, and shows the name once more: the removal
// waits for it, tells of each file once, and reports nothing.
TEST(RemoveTree, TellsOfEachFileOnceWhenAFolderIsReadAgain) {
    Scratch disk;
    const fs::path mod = disk / "Sample";
    make_sample_mod(mod);
    write_file(mod / "lua/scanned.txt", "being read");
    const std::size_t files = files_in(mod);
    StoppingProgress progress;
    const OpenForAMoment scanner(mod / "lua/scanned.txt", Sharing::deletion);
    ASSERT_TRUE(scanner.opened());

    const FileFailures failures = remove_tree(mod, ReadOnlyFolders::Fail, &progress);

    EXPECT_TRUE(failures.empty()) << failures.front().error.message() << ": "
                                  << failures.front().path;
    EXPECT_FALSE(entry_exists(mod));
    EXPECT_EQ(progress.files, files);
}

} // namespace
} // namespace corvane::fileops::testing
