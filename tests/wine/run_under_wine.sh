#!/usr/bin/env bash
# Runs a Windows test program under Wine in a throwaway prefix:
#   run_under_wine.sh WINE PROGRAM WORK_DIR [arguments...]
# The Wine server is kept up for the whole run and warmed up with one call first, so
# the program itself does not wait on Wine's helpers starting.
set -euo pipefail
wine=$1 program=$2 work=$3
shift 3
source "$(dirname "$0")/wine_prefix.sh"
start_wine_prefix "$wine" "$work"
"$wine" cmd /c exit >/dev/null 2>&1 || true
"$wine" "$program" "$@"
