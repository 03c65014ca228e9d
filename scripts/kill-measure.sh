#!/usr/bin/env bash
# Kills a move of a 10,000-file mod across file systems, and a deletion, at 40 random
# moments each, with this tree's file operations and with those of another revision
# (main by default), and prints what each kill left where the game looks:
#   scripts/kill-measure.sh [revision] [kills]
# Builds in build-kill/; the mod is made under build-kill/ (disk) and /dev/shm (tmpfs).
# Not part of the test suite: it measures, it asserts nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
revision=${1:-main}
kills=${2:-40}
out=build-kill
mkdir -p "$out"

# Builds the file operations of the sources in $1 into $2 and the probe against them.
build_probe() {
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BUILD_TESTS=OFF >/dev/null
    cmake --build "$2" --target corvane_fileops --parallel "$(nproc)" >/dev/null
    g++ -std=c++20 -O2 -I"$1/src" bench/kill_probe.cpp "$2/src/fileops/libcorvane_fileops.a" \
        -o "$2/kill_probe"
}

rm -rf "$out/before-src"
git worktree add --force --detach "$out/before-src" "$revision" >/dev/null 2>&1
trap 'git worktree remove --force "$out/before-src"' EXIT
build_probe "$out/before-src" "$out/before"
build_probe . "$out/after"

for side in before after; do
    echo "== $side ($([ $side = before ] && echo "$revision" || echo "this tree"))"
    mkdir -p "$out/$side-work"
    python3 bench/kill_measure.py "$out/$side/kill_probe" "$PWD/$out/$side-work" /dev/shm "$kills"
done
