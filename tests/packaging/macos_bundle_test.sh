#!/usr/bin/env bash
# Checks the Info.plist a macOS build of Corvane gets, and the bundle's icon:
#   macos_bundle_test.sh INFO_PLIST ICON_DIR APP_ID VERSION
set -euo pipefail
plist=$1
icons=$2
app_id=$3
version=$4
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/checks.sh"
need xmllint

xmllint --noout "$plist" || fail "Info.plist is not well-formed"
value() {
    xmllint --xpath "string(/plist/dict/key[.='$1']/following-sibling::*[1])" "$plist"
}
[ "$(value CFBundleIdentifier)" = "$app_id" ] || fail "the bundle id is not $app_id"
[ "$(value CFBundleExecutable)" = corvane ] || fail "the bundle does not run corvane"
[ "$(value CFBundleShortVersionString)" = "$version" ] || fail "the version is not $version"
[ "$(xmllint --xpath "name(/plist/dict/key[.='NSHighResolutionCapable']/following-sibling::*[1])" "$plist")" = true ] ||
    fail "the bundle does not ask for Retina resolution"
icon=$(value CFBundleIconFile)
[ -f "$icons/$icon" ] || fail "the bundle's icon $icon is not in $icons"
[ "$(head -c 4 "$icons/$icon")" = icns ] || fail "$icon is not an icns file"
# shellcheck disable=SC2016 # a literal ${ is what is looked for
if grep -n '@[A-Z_]*@\|\${' "$plist"; then
    fail "Info.plist has values left unset (above)"
fi
echo "PASSED"
