#include "mod_checks_fixture.h"
#include "modchecks/mod_checks.h"
#include "played_system.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// A game where one thing of each kind is wrong.
const GameFiles kTroubledGame = {
    {"mods/Tweaks/mod.txt", R"({"name": "Tweaks", "dependencies": {"Bots": "https://x"}})"},
    {"mods/Bots/mod.txt", R"({"name": "Bots"})"},
    {"mods/saves/blt_data.txt", R"({"profiles": [{"name": "Main", "mods": {"Bots": {}}}]})"},
    {"mods/logs/2026_03_02_log.txt",
     "[BLT] Could not read or find a valid mod definition in mods/Empty/\n"},
    {"mods/Empty/", ""},
    {"Maps/Heist/main.xml", R"(<table name="Heist"/>)"},
    {"assets/mod_overrides/A/units/x.texture", "a"},
    {"assets/mod_overrides/B/units/x.texture", "b"},
};

TEST(ModChecks, RunAllOnOneReadingOfTheMods) {
    Scratch game;
    make_mod_set(game, kTroubledGame);
    const std::atomic<bool> cancelled{false};
    const ModCheckResults results =
        run_mod_checks(game.root(), PlayedSystem(OsFamily::Windows), cancelled);
    EXPECT_FALSE(results.cancelled);
    ASSERT_EQ(results.dependencies.size(), 1u);
    // The profile read once serves the dependencies too.
    EXPECT_EQ(results.dependencies[0].kind, UnmetKind::DisabledInGame);
    ASSERT_EQ(results.switched_off.size(), 1u);
    EXPECT_EQ(mod_path(results.set, results.switched_off[0].mod), "mods/Bots");
    ASSERT_TRUE(results.log);
    EXPECT_EQ(results.log->undefined_mods, QStringList{"Empty"});
    ASSERT_EQ(results.conflicts.shared.size(), 1u);
    EXPECT_EQ(results.conflicts.shared[0].path, "units/x.texture");
    ASSERT_FALSE(results.loader.empty());
    EXPECT_EQ(results.loader.back().verdict, LoaderVerdict::BeardLibMissing);
}

TEST(ModChecks, StopAtOnceWhenCancelled) {
    Scratch game;
    make_mod_set(game, kTroubledGame);
    const std::atomic<bool> cancelled{true};
    const ModCheckResults results =
        run_mod_checks(game.root(), PlayedSystem(OsFamily::Windows), cancelled);
    EXPECT_TRUE(results.cancelled);
    EXPECT_TRUE(results.set.mods.empty());
    EXPECT_TRUE(results.conflicts.shared.empty());
}

} // namespace
} // namespace corvane::testing
