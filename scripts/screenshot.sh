#!/usr/bin/env bash
# Takes a screenshot of the Corvane window under Xvfb, as a player would see it
# with a Steam install holding the game and a few mods:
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
    "mods_disabled/Crosshair Pack" "mods/Quick Keys-master/Quick Keys-master"; do
    mkdir -p "$game/$mod"
    printf '{ "name": "%s", "version": "1.0" }\n' "$(basename "$mod")" >"$game/$mod/mod.txt"
done
for mod in "Dallas Mask" "Golden AK"; do mkdir -p "$game/assets/mod_overrides/$mod"; done
mkdir -p "$game/Maps/Bank Heist Remix" "$game/Maps_disabled/Night Club Classic"

# The screen leaves room for a window frame around the 1400x1050 window.
HOME=$home xvfb-run --auto-servernum --server-args="-screen 0 1416x1090x24" bash -c '
    ./build/src/corvane & pid=$!
    sleep 3
    import -window root -crop 1400x1050+0+0 "$0"
    kill $pid' "$out"
echo "wrote $out"
