#include "modlibrary/mod_scan.h"
#include "modlibrary/name_order.h"
#include "paths/path_text.h"
#include "support/file_kit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

fileops::NameList name_list(const std::vector<std::string>& names) {
    fileops::NameList list;
    for (const std::string& name : names) {
        list.add(name);
    }
    return list;
}

std::vector<std::string> names(const fileops::NameList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        out.emplace_back(list[i]);
    }
    return out;
}

TEST(CaseBlindOrder, LowersFullyAndComparesCodePoints) {
    struct Case {
        std::vector<std::string> input;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"beta", "Alpha", "gamma"}, {"Alpha", "beta", "gamma"}},
        // Stable: names equal in lower case keep their listing order.
        {{"mod", "MOD", "Mod", "a"}, {"a", "mod", "MOD", "Mod"}},
        // Beyond A to Z: Ä lowers to ä (U+00E4), which sorts after z.
        {{"Äpfel", "zebra", "Zulu", "apple"}, {"apple", "zebra", "Zulu", "Äpfel"}},
        // By code point, not UTF-16 unit: U+FF41 (fullwidth a) before U+1F600.
        {{"\U0001F600", "\uFF21"}, {"\uFF21", "\U0001F600"}},
        // Full mapping: İ lowers to i and a combining dot, which sorts after "s".
        {{"İstanbul", "istanbul"}, {"istanbul", "İstanbul"}},
        // ASCII and non-ASCII names share one order: "é" lowers to U+00E9, after "z".
        {{"\xc3\x89t\xc3\xa9", "Zed", "\xff bad", "eve"},
         {"eve", "Zed", "\xc3\x89t\xc3\xa9", "\xff bad"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names(sorted_case_blind(name_list(c.input))), c.expected);
    }
}

TEST(ScanModFolder, ListsFoldersAndLinksToFoldersOnly) {
    Scratch disk;
    disk.make_dir("mods/beta");
    disk.make_dir("mods/Alpha/inner_not_listed");
    disk.make_dir("mods/.hidden");
    disk.make_dir("mods/.corvane-work/move-1/copy"); // Corvane's own work, never a mod
    disk.make_dir("mods/.corvane-install-1a2b");
    disk.make_dir("mods/.corvanemod"); // a mod after all: the game loads it
    disk.write_file("mods/readme.txt", "not a mod");
    disk.make_dir("elsewhere/Linked");
    fs::create_directory_symlink(disk / "elsewhere/Linked", disk / "mods/linked");
    fs::create_symlink(disk / "mods/readme.txt", disk / "mods/link_to_file");
    fs::create_symlink("nowhere", disk / "mods/dangling");
    disk.make_dir(std::string("mods/caf\xe9"));

    const ModScan scan = scan_mod_folder(disk / "mods");
    ASSERT_FALSE(scan.error);
    EXPECT_EQ(names(scan.mods), (std::vector<std::string>{".corvanemod", ".hidden", "Alpha", "beta",
                                                          std::string("caf\xe9"), "linked"}));
    EXPECT_EQ(scan.mods[4], std::string("caf\xe9")) << "the real bytes are kept";
    std::vector<fs::path> work = scan.work_entries;
    std::sort(work.begin(), work.end());
    EXPECT_EQ(work, (std::vector<fs::path>{disk / "mods/.corvane-install-1a2b",
                                           disk / "mods/.corvane-work"}));
}

TEST(ScanModFolder, MissingIsEmptyButUnlistableIsAnError) {
    Scratch disk;
    EXPECT_TRUE(scan_mod_folder(disk / "missing").mods.empty());
    EXPECT_FALSE(scan_mod_folder(disk / "missing").error);

    disk.write_file("Maps", "a file where a folder should be");
    const ModScan scan = scan_mod_folder(disk / "Maps");
    ASSERT_TRUE(scan.error);
    EXPECT_TRUE(scan.error->contains(display_path(disk / "Maps"))) << scan.error->toStdString();
}

} // namespace
} // namespace corvane::testing
