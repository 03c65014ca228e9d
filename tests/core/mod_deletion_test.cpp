#include "modlibrary/mod_deletion.h"
#include "paths/path_text.h"
#include "support/file_kit.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

TEST(ModDeletion, RemovesLinksInsideButNeverWhatTheyPointTo) {
    Scratch disk;
    const fs::path mod = disk / "game/mods/Sample";
    make_sample_mod(mod);
    disk.write_file("outside/shared.txt", "outside the mod");
    fs::create_symlink(disk / "outside/shared.txt", mod / "link_out");
    fs::create_symlink("no/such/target", mod / "dangling");
    fs::create_directory_symlink(disk / "outside", mod / "lua" / "deep" / "to_outside_dir");
    const Signature outside_before = signature_of(disk / "outside");

    EXPECT_FALSE(delete_mod_folder(mod));
    EXPECT_FALSE(fs::exists(fs::symlink_status(mod)));
    EXPECT_EQ(signature_of(disk / "outside"), outside_before);
    EXPECT_TRUE(fs::exists(disk / "game/mods"));
}

TEST(ModDeletion, RefusesAModThatIsItselfALink) {
    Scratch disk;
    const fs::path real = disk / "elsewhere/Real";
    const fs::path link = disk / "game/mods/Link";
    disk.write_file("elsewhere/Real/keep.txt", "keep");
    make_folders(link.parent_path());
    ASSERT_TRUE(make_folder_link(real, link));

    const auto failure = delete_mod_folder(link);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(display_path(link))) << failure->toStdString();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_file(real / "keep.txt"), "keep");
}

// What cannot be removed is named and kept in the work folder, where the game does
// not load it as half a mod.
TEST(ModDeletion, GoesOnPastWhatCannotBeRemovedAndNamesIt) {
    Scratch disk;
    const fs::path mod = disk / "game/mods/Sample";
    make_sample_mod(mod);
    if (!set_immutable(mod / "lua" / "main.lua", true)) {
        GTEST_SKIP() << "this file system cannot mark files immutable";
    }
    const auto failure = delete_mod_folder(mod);
    const std::vector<fs::path> left = files_named(disk / "game", "main.lua");
    for (const fs::path& file : left) {
        set_immutable(file, false);
    }

    ASSERT_TRUE(failure);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(failure->contains(display_path(left[0]))) << failure->toStdString();
    EXPECT_TRUE(left[0].native().find("/game/.corvane-work/") != std::string::npos);
    EXPECT_FALSE(fs::exists(mod)) << "half a mod left where the game loads it";
    EXPECT_FALSE(fs::exists(left[0].parent_path().parent_path() / "mod.txt"))
        << "the rest is still removed";
}

// Trees deeper than a path can name are removed by the same walk as any other
// (DeepTrees in the file operations' tests).
TEST(ModDeletion, RefusesWhatIsNotAFolder) {
    Scratch disk;
    const fs::path file = disk.write_file("file", "x");
    EXPECT_TRUE(delete_mod_folder(file));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(delete_mod_folder(disk / "missing"));
}

} // namespace
} // namespace corvane::testing
