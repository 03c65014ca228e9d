#include "fileops/sub_folders.h"
#include "support/disk.h"
#include "support/sample_mod.h"

#include <gtest/gtest.h>
#include <set>

namespace corvane::fileops::testing {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> listed(const fs::path& folder) {
    NameList names;
    EXPECT_FALSE(list_sub_folders(folder, names));
    std::set<fs::path> result;
    for (std::size_t i = 0; i < names.size(); ++i) {
        result.insert(fs::path(NativeString(names[i])));
    }
    return result;
}

TEST(ListSubFolders, ListsFoldersAndLinksToFoldersButNotFiles) {
    Scratch disk;
    make_folders(disk / "mods/Alpha");
    make_folders(disk / "mods/beta");
    write_file(disk / "mods/readme.txt", "not a mod");
    make_folders(disk / "elsewhere");
    ASSERT_TRUE(make_folder_link(disk / "elsewhere", disk / "mods/Linked"));

    EXPECT_EQ(listed(disk / "mods"), (std::set<fs::path>{"Alpha", "Linked", "beta"}));
}

TEST(ListSubFolders, ListsAFolderPast260CharactersAndNotAnyOther) {
    Scratch disk;
    const fs::path folder = make_long_chain(disk / "mods", 300).parent_path();
    make_folders(folder / "x");
    make_folders(folder / "y");

    EXPECT_EQ(listed(folder), (std::set<fs::path>{"x", "y"}));
}

TEST(ListSubFolders, ReportsAFolderThatCannotBeListed) {
    Scratch disk;
    NameList names;
    const auto failure = list_sub_folders(disk / "missing", names);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, disk / "missing");
    EXPECT_TRUE(failure->error);
}

} // namespace
} // namespace corvane::fileops::testing
