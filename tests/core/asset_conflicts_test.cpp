#include "mod_checks_fixture.h"
#include "modchecks/asset_conflicts.h"
#include "modchecks/check_text.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

const char* const kTexture = "units/pd2_dlc_guns/ak/ak_df.texture";

// Two overrides and a map share a texture; two mods share a gui file; an override
// takes the only asset of a second map; and files that no loader takes as assets
// share names too.
GameFiles shared_texture_game() {
    const std::string texture = kTexture;
    return {
        {"assets/mod_overrides/Skin A/" + texture, "a"},
        {"assets/mod_overrides/Skin A/main.xml", "<table/>"},
        {"assets/mod_overrides/Skin B/" + texture, "b"},
        {"assets/mod_overrides/Skin B/main.xml", "<table/>"},
        {"assets/mod_overrides/Solo/units/solo.texture", "s"},
        {"assets/mod_overrides_disabled/Skin C/" + texture, "c"},
        {"Maps/Heist/" + texture, "m"},
        {"Maps/Heist/units/heist/own.texture", "m"},
        {"Maps/Heist/main.xml", R"(<table name="Heist"/>)"},
        {"Maps/Small/units/solo.texture", "m"},
        {"Maps/Small/Units/own.texture", "m"},
        {"mods/Hud A/guis/hud.gui", "h"},
        {"mods/Hud A/lua/hud.lua", "h"},
        {"mods/Hud A/mod.txt", "{}"},
        {"mods/Hud B/guis/hud.gui", "h"},
        {"mods/Hud B/lua/hud.lua", "h"},
        {"mods/Hud B/mod.txt", "{}"},
        {"mods/BeardLib/guis/hud.gui", "h"},
    };
}

std::string order_name(ConflictOrder order) {
    switch (order) {
    case ConflictOrder::OverrideWins:
        return "override wins";
    case ConflictOrder::OverridesUnordered:
        return "order not documented";
    case ConflictOrder::FirstFound:
        return "first found";
    }
    return "?";
}

TEST(AssetConflicts, FindsSharedFilesAndWhoWins) {
    Scratch game;
    const ModSet set = make_mod_set(game, shared_texture_game());
    const std::atomic<bool> cancelled{false};
    const AssetConflicts conflicts = find_asset_conflicts(set, cancelled);
    EXPECT_FALSE(conflicts.cancelled);
    std::vector<std::string> shared;
    for (const SharedFile& file : conflicts.shared) {
        std::string line = file.path.toStdString() + ": " + mod_paths(set, file.mods) + " (" +
                           order_name(file.order);
        if (file.winner) {
            line += ": " + mod_path(set, *file.winner);
        }
        shared.push_back(line + ")");
    }
    EXPECT_EQ(shared,
              (std::vector<std::string>{
                  "guis/hud.gui: mods/Hud A, mods/Hud B (first found)",
                  std::string(kTexture) +
                      ": assets/mod_overrides/Skin A, assets/mod_overrides/Skin B, Maps/Heist "
                      "(order not documented)",
                  "units/solo.texture: assets/mod_overrides/Solo, Maps/Small (override wins: "
                  "assets/mod_overrides/Solo)"}));
    std::vector<std::string> counts;
    for (const ModAssetCount& count : conflicts.per_mod) {
        counts.push_back(mod_path(set, count.mod) + " " + std::to_string(count.shared) + "/" +
                         std::to_string(count.files) + " shared, " +
                         std::to_string(count.replaced) + " replaced" +
                         (count.all_replaced() ? ", all" : ""));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{
                          "mods/Hud A 1/1 shared, 0 replaced",
                          "mods/Hud B 1/1 shared, 0 replaced",
                          "assets/mod_overrides/Skin A 1/1 shared, 0 replaced",
                          "assets/mod_overrides/Skin B 1/1 shared, 0 replaced",
                          "assets/mod_overrides/Solo 1/1 shared, 0 replaced",
                          "Maps/Heist 1/2 shared, 1 replaced",
                          "Maps/Small 1/1 shared, 1 replaced, all",
                      }));
}

TEST(AssetConflicts, ExplainsTheOrder) {
    Scratch game;
    const ModSet set = make_mod_set(game, shared_texture_game());
    const std::atomic<bool> cancelled{false};
    const AssetConflicts conflicts = find_asset_conflicts(set, cancelled);
    ASSERT_EQ(conflicts.shared.size(), 3u);
    EXPECT_EQ(shared_file_text(conflicts.shared[2], set),
              "units/solo.texture: Solo, Small (the override wins: Solo)");
    EXPECT_EQ(conflict_order_text(conflicts.shared[1].order), "order not documented");
    std::size_t heist = 0;
    while (mod_path(set, heist) != "Maps/Heist") {
        ++heist;
    }
    EXPECT_EQ(shared_files_of(conflicts, heist), (std::vector<std::size_t>{1}));
}

TEST(AssetConflicts, StopsWhenCancelled) {
    Scratch game;
    const ModSet set = make_mod_set(game, shared_texture_game());
    const std::atomic<bool> cancelled{true};
    const AssetConflicts conflicts = find_asset_conflicts(set, cancelled);
    EXPECT_TRUE(conflicts.cancelled);
    EXPECT_TRUE(conflicts.shared.empty());
}

} // namespace
} // namespace corvane::testing
