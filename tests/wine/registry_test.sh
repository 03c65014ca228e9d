#!/usr/bin/env bash
# Proves the Windows registry reader on the real Win32 API: builds it with mingw-w64,
# writes Steam's keys into a throwaway Wine prefix and compares what it reads.
#   registry_test.sh MINGW_CXX WINE SOURCE_DIR WORK_DIR
set -euo pipefail
cxx=$1 wine=$2 source=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LANG=C.UTF-8 LC_ALL=C.UTF-8
trap 'WINEPREFIX="$work/prefix" "$(dirname "$wine")/wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT

"$cxx" -std=c++20 -O1 -Wall -Wextra -static -I "$source/src" \
    "$source/tests/wine/registry_probe.cpp" "$source/src/gamefolder/steam_registry_windows.cpp" \
    -o "$work/probe.exe" 2>&1 | grep -v "^$" || true
[ -f "$work/probe.exe" ] || { echo "the registry reader did not build with mingw-w64"; exit 1; }

reg() { "$wine" reg add "$@" /f >/dev/null 2>&1; }
# HKCU: a plain string, and a number that must be skipped.
reg 'HKCU\Software\Valve\Steam' /v InstallPath /t REG_DWORD /d 7
reg 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ /d 'c:/program files (x86)/steam'
# HKLM\Software\Valve\Steam is missing altogether.
# The WOW6432Node key: an expandable string, not expanded, read after SteamPath.
reg 'HKLM\Software\WOW6432Node\Valve\Steam' /v InstallPath /t REG_EXPAND_SZ /d '%ProgramFiles(x86)%\Steam'
reg 'HKLM\Software\WOW6432Node\Valve\Steam' /v SteamPath /t REG_SZ /d 'D:\Spiele\Stéam'

actual=$("$wine" "$work/probe.exe" 2>/dev/null | tr -d '\r')
expected='[c:/program files (x86)/steam]
[D:\Spiele\Stéam]
[%ProgramFiles(x86)%\Steam]'
if [ "$actual" != "$expected" ]; then
    printf 'registry values read under Wine:\n%s\nexpected:\n%s\n' "$actual" "$expected"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "registry reader: SteamPath/InstallPath order, REG_SZ and REG_EXPAND_SZ kept, REG_DWORD and missing keys skipped"
