#include "modinstall/archive_install.h"
#include "support/archive_maker.h"
#include "support/file_kit.h"

#include <gtest/gtest.h>
#include <set>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

// An archive shaped like the ones mod sites serve, and where its mods must land for
// the game to load them (paths relative to the game folder, each naming a file that
// must exist there), with the archive's files that stay out.
struct PlacementCase {
    const char* label;
    std::vector<ArchiveItem> items;
    std::vector<std::string> installed;
    std::vector<std::string> left_out;
};

const char* kMapMain = "<table name=\"Heist\"><level id=\"heist_x\"/></table>";
const char* kHooksMain = "<table name=\"Lib Mod\"><Hooks><hook file=\"a.lua\"/></Hooks></table>";

const std::vector<PlacementCase> kCases = {
    {"a code host's zip: a wrapper folder, a readme beside the mod",
     {file("QuickKeys-master/README.md"), file("QuickKeys-master/QuickKeys/mod.txt"),
      file("QuickKeys-master/QuickKeys/lua/a.lua")},
     {"mods/QuickKeys/mod.txt", "mods/QuickKeys/lua/a.lua"},
     {"QuickKeys-master/README.md"}},
    {"a wrapper of the mod's own name",
     {file("Name/Name/mod.txt"), file("Name/Name/main.lua")},
     {"mods/Name/mod.txt", "mods/Name/main.lua"},
     {}},
    {"wrappers two levels deep",
     {file("Pack-1.2/src/Deep Mod/mod.txt"), file("Pack-1.2/LICENSE")},
     {"mods/Deep Mod/mod.txt"},
     {"Pack-1.2/LICENSE"}},
    {"a supermod.xml alone makes a mod",
     {file("Super/supermod.xml"), file("Super/assets/x.texture")},
     {"mods/Super/supermod.xml"},
     {}},
    {"an override pack recognised by the game's asset folders",
     {file("Golden AK/units/weapons/ak/gold.texture"), file("Golden AK/readme.txt")},
     {"assets/mod_overrides/Golden AK/units/weapons/ak/gold.texture"},
     {}},
    {"asset folders below an assets folder without mod_overrides, named by the archive",
     {file("assets/units/x/y.texture"), file("assets/guis/z.texture")},
     {"assets/mod_overrides/Skins/units/x/y.texture", "assets/mod_overrides/Skins/guis/z.texture"},
     {}},
    {"an override pack recognised by its files' extensions",
     {file("HD Masks/masks/a.texture"), file("HD Masks/masks/a.model")},
     {"assets/mod_overrides/HD Masks/masks/a.texture"},
     {}},
    {"a map: its main.xml declares a level",
     {file("Wrapper/Heist/main.xml", kMapMain), file("Wrapper/Heist/levels/x/world.world")},
     {"Maps/Heist/main.xml", "Maps/Heist/levels/x/world.world"},
     {}},
    {"a BeardLib mod with Lua hooks goes to mods",
     {file("Lib Mod/main.xml", kHooksMain), file("Lib Mod/a.lua")},
     {"mods/Lib Mod/main.xml"},
     {}},
    {"a BeardLib override: main.xml beside the game's asset folders",
     {file("Voice/main.xml", "<table name=\"Voice\"/>"), file("Voice/soundbanks/v.bnk")},
     {"assets/mod_overrides/Voice/main.xml"},
     {}},
    {"a level named only in a comment and a description makes no map",
     {file("Skin/main.xml", "<table name=\"Skin\" description=\"for &lt;level&gt; x\">"
                            "<!-- <level id=\"old\"/> framework=\"map\" --></table>"),
      file("Skin/units/a.texture")},
     {"assets/mod_overrides/Skin/main.xml"},
     {}},
    {"a framework named in any case decides",
     {file("Heist/main.xml", "<table name=\"Heist\" Framework=\"Map\"/>"),
      file("Heist/units/a.texture")},
     {"Maps/Heist/main.xml"},
     {}},
    {"several mods in one archive, each to its place",
     {file("Bundle/readme.txt"), file("Bundle/HUD/mod.txt"), file("Bundle/Skin/units/a.texture"),
      file("Bundle/Heist/main.xml", kMapMain)},
     {"mods/HUD/mod.txt", "assets/mod_overrides/Skin/units/a.texture", "Maps/Heist/main.xml"},
     {"Bundle/readme.txt"}},
    {"the game folder's layout with a readme",
     {file("Pack/readme.txt"), file("Pack/mods/A/mod.txt"),
      file("Pack/assets/mod_overrides/B/units/x.texture")},
     {"mods/A/mod.txt", "assets/mod_overrides/B/units/x.texture"},
     {"Pack/readme.txt"}},
};

struct FormatCase {
    PlacementCase layout;
    ArchiveFormat format;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.layout.label << " (" << static_cast<int>(c.format) << ")";
}

class ArchivePlacement : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ArchivePlacement, InstallsEachModWhereTheGameLoadsIt) {
    const FormatCase& c = GetParam();
    Scratch disk;
    disk.make_dir("game/mods");
    const fs::path archive = disk / "Skins.arc";
    make_archive(archive, c.format, c.layout.items);
    const auto contents = read_archive_contents(archive);
    ASSERT_TRUE(std::holds_alternative<ArchiveContents>(contents));
    const auto& read = std::get<ArchiveContents>(contents);
    const auto planned = plan_install(read, "Skins");
    ASSERT_TRUE(std::holds_alternative<InstallPlan>(planned))
        << std::get<PlanRefusal>(planned).reason;
    const InstallPlan& plan = std::get<InstallPlan>(planned);
    EXPECT_TRUE(plan.choices.empty()) << "the contents decide; nothing is asked";
    EXPECT_EQ(plan.left_out, c.layout.left_out);

    const ArchiveInstall done =
        install_archive(archive, read, plan, disk / "game", default_mod_locations());

    ASSERT_FALSE(done.failure) << done.failure->toStdString();
    std::set<std::string> expected_mods;
    for (const std::string& path : c.layout.installed) {
        EXPECT_TRUE(fs::is_regular_file(disk / "game" / path)) << path;
        const std::size_t depth = path.starts_with("assets/") ? 3 : 2;
        std::size_t end = 0;
        for (std::size_t i = 0; i < depth; ++i) {
            end = path.find('/', end + 1);
        }
        expected_mods.insert(path.substr(0, end));
    }
    std::set<std::string> mods;
    for (const char* folder : {"mods", "Maps", "assets/mod_overrides"}) {
        if (fs::exists(disk / "game" / folder)) {
            for (const auto& mod : fs::directory_iterator(disk / "game" / folder)) {
                mods.insert(std::string(folder) + "/" + mod.path().filename().string());
            }
        }
    }
    EXPECT_EQ(mods, expected_mods) << "no wrapper and nothing else lands where the game looks";
}

std::vector<FormatCase> all_cases() {
    std::vector<FormatCase> out;
    for (const PlacementCase& layout : kCases) {
        for (const ArchiveFormat format :
             {ArchiveFormat::Zip, ArchiveFormat::SevenZip, ArchiveFormat::TarGz}) {
            out.push_back({layout, format});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Layouts, ArchivePlacement, ::testing::ValuesIn(all_cases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace corvane::testing
