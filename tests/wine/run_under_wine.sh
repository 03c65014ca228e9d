#!/usr/bin/env bash
# Runs a Windows test program under Wine in a throwaway prefix:
#   run_under_wine.sh WINE PROGRAM WORK_DIR [arguments...]
# The Wine server is kept up for the whole run and warmed up with one call first, so
# the program itself does not wait on Wine's helpers starting.
set -euo pipefail
wine=$1 program=$2 work=$3
shift 3
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LANG=C.UTF-8 LC_ALL=C.UTF-8
wineserver="$(dirname "$(readlink -f "$wine")")/wineserver"
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$WINEPREFIX"
"$wineserver" -p
"$wine" cmd /c exit >/dev/null 2>&1 || true
"$wine" "$program" "$@"
