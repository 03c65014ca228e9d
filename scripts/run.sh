#!/usr/bin/env bash
# Sets everything up and starts Corvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec ./build/src/corvane
