#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests) and starts Corvane.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "Corvane is a desktop program and needs a graphical session (X11 or Wayland);" \
        "none was found here (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
    exit 1
fi
echo "Building Corvane (the first build takes a few minutes)..."
mkdir -p build
CORVANE_BUILD_TARGET=corvane CORVANE_BUILD_LOG=build/build.log scripts/setup.sh build
echo "Starting Corvane."
exec ./build/src/corvane
