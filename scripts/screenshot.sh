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
for mod in "Better Bots" "BeardLib" "SuperBLT Updater" "Quick Keys"; do mkdir -p "$game/mods/$mod"; done
for mod in "Old HUD" "Crosshair Pack"; do mkdir -p "$game/mods_disabled/$mod"; done
for mod in "Dallas Mask" "Golden AK"; do mkdir -p "$game/assets/mod_overrides/$mod"; done
mkdir -p "$game/Maps/Bank Heist Remix" "$game/Maps_disabled/Night Club Classic"

HOME=$home xvfb-run --auto-servernum --server-args="-screen 0 1400x1050x24" bash -c '
    ./build/src/corvane & pid=$!
    sleep 3
    import -window root "$0"
    kill $pid' "$out"
echo "wrote $out"
