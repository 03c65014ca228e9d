#!/usr/bin/env bash
# Installs the Debian packages Corvane needs (only those missing) and builds it.
#   scripts/setup.sh [build-dir] [extra cmake arguments...]
# With CORVANE_TEST_TOOLS=1 it also installs what the tests need (Xvfb for the
# screenshot, MinGW-w64 and Wine for the Windows tests); other scripts name
# further packages in CORVANE_EXTRA_PACKAGES (space separated).
# Safe to run again: it installs nothing that is there and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake qt6-base-dev libgl-dev googletest libgtest-dev fonts-dejavu-core)
if [ "${CORVANE_TEST_TOOLS:-0}" = 1 ]; then
    packages+=(xvfb xauth imagemagick g++-mingw-w64-x86-64-posix wine64)
fi
read -r -a extra <<<"${CORVANE_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
