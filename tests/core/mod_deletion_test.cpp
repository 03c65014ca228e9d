#include "modlibrary/mod_deletion.h"
#include "paths/path_text.h"
#include "support/temp_tree.h"
#include "support/tree_signature.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

TEST(ModDeletion, RemovesLinksInsideButNeverWhatTheyPointTo) {
    TempTree disk;
    const fs::path mod = disk / "game/mods/Sample";
    make_sample_mod(mod, disk / "outside");
    fs::create_directory_symlink(disk / "outside", mod / "lua" / "deep" / "to_outside_dir");
    // Links are the subject here; a read-only folder would stop a user's removal.
    fs::permissions(mod / "locked", fs::perms::owner_all, fs::perm_options::add);
    const TreeSignature outside_before = signature_of(disk / "outside");

    EXPECT_FALSE(delete_mod_folder(mod));
    EXPECT_FALSE(fs::exists(fs::symlink_status(mod)));
    EXPECT_EQ(signature_of(disk / "outside"), outside_before);
    EXPECT_TRUE(fs::exists(disk / "game/mods"));
}

TEST(ModDeletion, RefusesAModThatIsItselfALink) {
    TempTree disk;
    const fs::path real = disk / "elsewhere/Real";
    const fs::path link = disk / "game/mods/Link";
    make_link_mod(real, link, "keep.txt", "keep");

    const auto failure = delete_mod_folder(link);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(display_path(link))) << failure->toStdString();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_file(real / "keep.txt"), "keep");
}

// What cannot be removed is named and kept in the work folder, where the game does
// not load it as half a mod.
TEST(ModDeletion, GoesOnPastWhatCannotBeRemovedAndNamesIt) {
    TempTree disk;
    const fs::path mod = disk / "game/mods/Sample";
    make_sample_mod(mod, disk / "outside");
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

TEST(ModDeletion, RefusesWhatIsNotAFolderAndHandlesDeepTrees) {
    TempTree disk;
    const fs::path file = disk.write_file("file", "x");
    EXPECT_TRUE(delete_mod_folder(file));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(delete_mod_folder(disk / "missing"));

    ASSERT_FALSE(make_deep_tree(disk / "Deep", 5000).empty());
    EXPECT_FALSE(delete_mod_folder(disk / "Deep"));
    EXPECT_FALSE(fs::exists(disk / "Deep"));
}

} // namespace
} // namespace corvane::testing
