#include "modchecks/asset_conflicts.h"
#include "modchecks/dependencies.h"
#include "modchecks/identity_clashes.h"
#include "modchecks/in_game_state.h"
#include "modchecks/loader_health.h"
#include "modchecks/loader_log.h"
#include "modchecks/mod_priority.h"
#include "scenarios.h"

#include <cstdio>
#include <fstream>

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr int kBltMods = 1200;
constexpr int kMaps = 300;
constexpr int kOverrides = 500;
constexpr int kOverrideFiles = 200;

void write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// 2,000 mods: SuperBLT mods that need one another, maps with BeardLib asset folders,
// and overrides of 200 files each that, ten groups of them, supply the same paths.
void make_checked_game(const fs::path& game) {
    write(game / "payday2_win32_release.exe", "MZ");
    write(game / "WSOCK32.dll", "MZ");
    fs::create_directories(game / "mods/base/wren");
    write(game / "mods/base/mod.txt", R"({"name": "SuperBLT"})");
    write(
        game / "mods/saves/blt_data.txt",
        R"({"profile_index": 1, "profiles": [{"name": "Main", "mods": {"Mod 7": {"enabled": false}}}]})");
    write(game / "mods/logs/2026_01_01_log.txt",
          "Lua: [WARN] [BLT] Could not read or find a valid mod definition in mods/Mod 3/\n");
    for (int i = 0; i < kBltMods; ++i) {
        const fs::path mod = game / "mods" / ("Mod " + std::to_string(i));
        write(mod / "mod.txt",
              "{\"name\": \"Mod " + std::to_string(i) +
                  "\", \"priority\": " + std::to_string(i % 10) + ", \"dependencies\": {\"Mod " +
                  std::to_string((i + 1) % (kBltMods + 10)) + "\": \"https://x\"}}");
        write(mod / "lua/main.lua", "-- code");
        write(mod / "loc/en.txt", "{}");
    }
    for (int i = 0; i < kMaps; ++i) {
        const fs::path map = game / "Maps" / ("Map " + std::to_string(i));
        write(map / "main.xml", "<table name=\"Map " + std::to_string(i) +
                                    "\"><AssetUpdates id=\"" + std::to_string(i) +
                                    "\" version=\"1\"/></table>");
        for (int f = 0; f < 20; ++f) {
            write(map / "units" / ("map" + std::to_string(i % 30)) /
                      ("u" + std::to_string(f) + ".unit"),
                  "");
        }
    }
    for (int k = 0; k < kOverrides; ++k) {
        const fs::path mod = game / "assets/mod_overrides" / ("Override " + std::to_string(k));
        for (int f = 0; f < kOverrideFiles; ++f) {
            write(mod / "units" / ("pack" + std::to_string(k % 10)) /
                      ("part" + std::to_string(f / 50)) / ("file" + std::to_string(f) + ".texture"),
                  "");
        }
    }
}

// Every check once, as a refresh would run them off the GUI thread.
std::size_t run_checks(const fs::path& game) {
    const std::atomic<bool> cancelled{false};
    const corvane::ModSet set = corvane::read_mod_set(game, cancelled);
    const corvane::SystemPlatform platform;
    std::size_t found = corvane::check_loader_health(set, platform).size();
    const auto profile = corvane::read_in_game_profile(game);
    found += corvane::find_unmet_dependencies(set, profile).size();
    if (profile) {
        found += corvane::find_switched_off(set, *profile).size();
    }
    found += corvane::find_identity_clashes(set).size();
    if (const auto log = corvane::read_loader_log(game)) {
        found += static_cast<std::size_t>(log->undefined_mods.size());
    }
    for (const corvane::ModEntry& mod : set.mods) {
        found += corvane::mod_priority(mod) ? 1 : 0;
    }
    return found + corvane::find_asset_conflicts(set, cancelled).shared.size();
}

} // namespace

std::vector<Row> check_scenarios(const fs::path& work) {
    std::fprintf(stderr, "all checks on 2,000 mods, 500 overrides of 200 files\n");
    const fs::path game = fresh_folder(work, "checks-game");
    make_checked_game(game);
    std::size_t found = 0;
    const double ours = median_seconds(
        7, [] {}, [&] { found = run_checks(game); });
    const std::string listing = "find " + quoted(game / "mods") + " " +
                                quoted(game / "assets/mod_overrides") + " " +
                                quoted(game / "Maps") + " > /dev/null";
    const double find = median_seconds(
        7, [] {}, [&] { run(listing); });
    std::fprintf(stderr, "%zu findings\n", found);
    fs::remove_all(game);
    return {{QStringLiteral("all checks and conflicts, 2,000 mods, 500 overrides x 200 files"),
             ours, find, QStringLiteral("find"), QStringLiteral("s"), QStringLiteral("<= 2x")}};
}

} // namespace bench
