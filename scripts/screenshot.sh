#!/usr/bin/env bash
# Takes a screenshot of the Corvane window under Xvfb: scripts/screenshot.sh [out.png]
# Needs a build (scripts/setup.sh) and the packages xvfb, xauth and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
mkdir -p "$(dirname "$out")"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home xvfb-run --auto-servernum --server-args="-screen 0 1440x1100x24" bash -c '
    ./build/src/corvane & pid=$!
    sleep 3
    import -window root "'"$out"'"
    kill $pid'
echo "wrote $out"
