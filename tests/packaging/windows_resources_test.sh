#!/usr/bin/env bash
# Compiles corvane.exe's resource script with mingw-w64's windres, as a MinGW build
# of Corvane does, reads the compiled resources back, and checks the manifest:
#   windows_resources_test.sh RC_FILE MANIFEST WORK_DIR VERSION
set -euo pipefail
rc=$1
manifest=$2
work=$3
version=$4
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/checks.sh"
need x86_64-w64-mingw32-windres xmllint
windres=x86_64-w64-mingw32-windres

rm -rf "$work"
mkdir -p "$work"
"$windres" -DCORVANE_EMBED_MANIFEST "$rc" -O coff -o "$work/corvane_rc.o"
"$windres" -DCORVANE_EMBED_MANIFEST "$rc" -O res -o "$work/corvane.res"
"$windres" -i "$work/corvane.res" -O rc -o "$work/resources.rc"
resources=$(grep -v '^ *0x' "$work/resources.rc")

grep -q 'RT_GROUP_ICON' <<<"$resources" || fail "no icon"
icons=$(grep -c 'RT_ICON \*/' <<<"$resources")
[ "$icons" -ge 7 ] || fail "the icon holds $icons sizes, not 7"
grep -q "VALUE \"ProductName\", \"Corvane\"" <<<"$resources" || fail "no product name"
grep -q "VALUE \"FileVersion\", \"$version\"" <<<"$resources" || fail "no file version $version"
grep -q 'VALUE "OriginalFilename", "corvane.exe"' <<<"$resources" || fail "no file name"
grep -q '^1 24 /\* RT_MANIFEST \*/' <<<"$resources" || fail "no manifest as resource 1"

# Windows reads each setting only in its own namespace.
setting() {
    xmllint --xpath "string(//*[local-name()='$1' and namespace-uri()='$2'])" "$manifest"
}
[ "$(setting longPathAware http://schemas.microsoft.com/SMI/2016/WindowsSettings)" = true ] ||
    fail "the manifest does not declare long paths"
[ "$(setting dpiAwareness http://schemas.microsoft.com/SMI/2016/WindowsSettings)" = PerMonitorV2 ] ||
    fail "the manifest does not declare per-monitor DPI awareness (V2)"
[ "$(setting activeCodePage http://schemas.microsoft.com/SMI/2019/WindowsSettings)" = UTF-8 ] ||
    fail "the manifest does not declare the UTF-8 code page"
echo "PASSED"
