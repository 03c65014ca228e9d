#!/usr/bin/env bash
# Builds and runs Corvane's benchmarks and prints one table (markdown):
#   scripts/bench.sh [list | install | files]
# It makes its own data: a work folder under build-bench/ (a disk file system) and
# /dev/shm (tmpfs) for moves across file systems. Needs about 3 GiB of memory for
# tmpfs and a few minutes. Nothing in it asserts a time. As root it also moves onto an
# ext4 file system of its own, made in an image and mounted through a loop device.
# "list", "install" or "files" runs only those scenarios.
set -euo pipefail
cd "$(dirname "$0")/.."
CORVANE_EXTRA_PACKAGES="python3 libarchive-tools" scripts/setup.sh build-bench -DCORVANE_BENCH=ON -DCORVANE_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
./build-bench/bench/corvane_bench build-bench/work "$@"
