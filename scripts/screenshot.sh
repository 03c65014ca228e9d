#!/usr/bin/env bash
# Takes a screenshot of the Corvane window under Xvfb, as a player would see it on a
# 1366x768 laptop (or the screen CORVANE_SCREEN names, such as 1280x800) with a
# Steam install holding the game and a few dozen mods:
#   scripts/screenshot.sh [out.png]
# Needs a build (scripts/setup.sh) and the packages xvfb, xauth and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/screenshot.png}")
mkdir -p "$(dirname "$out")"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

game="$home/.local/share/Steam/steamapps/common/PAYDAY 2"
mkdir -p "$game"
touch "$game/payday2_win32_release.exe"
for mod in "mods/Better Bots" "mods/BeardLib" "mods/SuperBLT Updater" "mods_disabled/Old HUD" \
    "mods_disabled/Crosshair Pack" "mods/Quick Keys-master/Quick Keys-master" "mods/Fast Net" \
    "mods/No Duck Animation" "mods/Lobby Player Info" "mods/Better Lights" "mods/Hold The Key" \
    "mods/Inspect Weapon" "mods/Keepers" "mods/Mod Hub" "mods/Monkeepers" "mods/Pager Helper" \
    "mods/Quick Chat" "mods/Restart Pro" "mods/Silent Assassin" "mods/Skill Builder" \
    "mods/Sprint Toggle" "mods/Stealth Assistant" "mods/Throwable Trip Mines" \
    "mods/WolfHUD Lite" "mods_disabled/Big Map Fixes" "mods_disabled/Clean Cam" \
    "mods_disabled/Drop In Menu" "mods_disabled/Extra Heist Info" "mods_disabled/Goonmod Lite"; do
    mkdir -p "$game/$mod"
    printf '{ "name": "%s", "version": "1.%d", "author": "Crew %d" }\n' "$(basename "$mod")" \
        "${#mod}" "$((${#mod} % 7))" >"$game/$mod/mod.txt"
done
for mod in "Dallas Mask" "Golden AK" "Clean Vests" "Classic Drills" "HD Money" "Old Loot Bags" \
    "Quiet Sirens" "Red Lasers"; do
    mkdir -p "$game/assets/mod_overrides/$mod"
done
mkdir -p "$game/Maps/Bank Heist Remix" "$game/Maps/Harbor Night" "$game/Maps/Rooftop Escape" \
    "$game/Maps_disabled/Night Club Classic" "$game/Maps_disabled/Old Subway"

# The whole screen: the window fits itself to it, as on the player's.
screen=${CORVANE_SCREEN:-1366x768}
HOME=$home xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" bash -c '
    ./build/src/corvane & pid=$!
    sleep 3
    import -window root "$0"
    kill $pid' "$out"
echo "wrote $out"
