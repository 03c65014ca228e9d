#include "mod_checks_fixture.h"
#include "modchecks/check_text.h"
#include "modchecks/in_game_state.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

const GameFiles kMods = {
    {"mods/Main Only/mod.txt", R"({"name": "Main Only"})"},
    {"mods/Heists Only/mod.txt", R"({"name": "Heists Only"})"},
    {"mods/Listed On/mod.txt", R"({"name": "Listed On"})"},
    {"mods/No Flag/mod.txt", R"({"name": "No Flag"})"},
    {"mods/Library/mod.txt", R"({"name": "Library", "undisablable": true})"},
    {"mods_disabled/Set Aside/mod.txt", R"({"name": "Set Aside"})"},
};

// Two profiles: "Main" switches one mod off, "Heists" another, keeps one on, lists
// one without a flag, and tries to switch off a mod that cannot be.
std::string two_profiles(const std::string& index) {
    return R"({"profile_index": )" + index + R"(, "profiles": [
        {"name": "Main", "mods": {"Main Only": {"enabled": false, "safe": true}}},
        {"name": "Heists", "mods": {"Heists Only": {"enabled": false},
                                    "Listed On": {"enabled": true},
                                    "No Flag": {"safe": true},
                                    "Library": {"enabled": false},
                                    "Set Aside": {"enabled": false}}}]})";
}

struct ProfileCase {
    const char* name;
    std::string blt_data;
    std::vector<std::string> expected; // "mod: text"
};

// Cases show as their name in test output.
void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

class InGameProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(InGameProfile, MarksWhatTheActiveProfileSwitchesOff) {
    Scratch game;
    GameFiles files = kMods;
    files["mods/saves/blt_data.txt"] = GetParam().blt_data;
    const ModSet set = make_mod_set(game, files);
    std::vector<std::string> found;
    if (const auto profile = read_in_game_profile(game.root())) {
        for (const SwitchedOffInGame& off : find_switched_off(set, *profile)) {
            found.push_back(mod_path(set, off.mod) + ": " + switched_off_text(off).toStdString());
        }
    }
    EXPECT_EQ(found, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InGameProfile,
    ::testing::Values(
        ProfileCase{"SecondProfile",
                    two_profiles("2"),
                    {"mods/Heists Only: Disabled in game (profile Heists)",
                     "mods/No Flag: Disabled in game (profile Heists)"}},
        ProfileCase{
            "FirstProfile", two_profiles("1"), {"mods/Main Only: Disabled in game (profile Main)"}},
        ProfileCase{"IndexPastTheEndIsTheLast",
                    two_profiles("9"),
                    {"mods/Heists Only: Disabled in game (profile Heists)",
                     "mods/No Flag: Disabled in game (profile Heists)"}},
        ProfileCase{"NoProfilesButMods",
                    R"({"mods": {"Main Only": {"enabled": false}}})",
                    {"mods/Main Only: Disabled in game (profile 1)"}},
        ProfileCase{
            "UnnamedProfile",
            R"({"profile_index": 1, "profiles": [{"mods": {"No Flag": {"enabled": false}}}]})",
            {"mods/No Flag: Disabled in game (profile 1)"}},
        ProfileCase{"BrokenFile", R"({"profile_index": 2, "profiles": [)", {}},
        ProfileCase{"NotAnObject", R"([1, 2])", {}}),
    [](const ::testing::TestParamInfo<ProfileCase>& info) { return info.param.name; });

TEST(InGameProfile, NoFileNoProfile) {
    Scratch game;
    make_mod_set(game, kMods);
    EXPECT_FALSE(read_in_game_profile(game.root()));
}

} // namespace
} // namespace corvane::testing
