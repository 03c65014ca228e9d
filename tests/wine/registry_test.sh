#!/usr/bin/env bash
# Proves the Windows registry reader on the real Win32 API: writes Steam's keys into
# a throwaway Wine prefix and compares what the probe (built with MinGW-w64) reads.
#   registry_test.sh WINE PROBE WORK_DIR
set -euo pipefail
wine=$1 probe=$2 work=$3
source "$(dirname "$0")/wine_prefix.sh"
start_wine_prefix "$wine" "$work"

reg() { "$wine" reg add "$@" /f >/dev/null 2>&1; }
# HKCU: a plain string, and a number that must be skipped.
reg 'HKCU\Software\Valve\Steam' /v InstallPath /t REG_DWORD /d 7
reg 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ /d 'c:/program files (x86)/steam'
# HKLM\Software\Valve\Steam is missing altogether.
# The WOW6432Node key: an expandable string, not expanded, read after SteamPath.
reg 'HKLM\Software\WOW6432Node\Valve\Steam' /v InstallPath /t REG_EXPAND_SZ /d '%ProgramFiles(x86)%\Steam'
reg 'HKLM\Software\WOW6432Node\Valve\Steam' /v SteamPath /t REG_SZ /d 'D:\Spiele\Stéam'

actual=$("$wine" "$probe" 2>/dev/null | tr -d '\r')
expected='[c:/program files (x86)/steam]
[D:\Spiele\Stéam]
[%ProgramFiles(x86)%\Steam]'
if [ "$actual" != "$expected" ]; then
    printf 'registry values read under Wine:\n%s\nexpected:\n%s\n' "$actual" "$expected"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "registry reader: SteamPath/InstallPath order, REG_SZ and REG_EXPAND_SZ kept, REG_DWORD and missing keys skipped"
