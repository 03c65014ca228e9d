# Sourced by the Wine test scripts: starts a throwaway prefix in WORK for WINE and
# keeps its server up until the script exits, when both are removed.
#   start_wine_prefix WINE WORK
start_wine_prefix() {
    local wine=$1 work=$2
    rm -rf "$work"
    mkdir -p "$work/prefix"
    export WINEPREFIX="$work/prefix" WINEDEBUG=-all LANG=C.UTF-8 LC_ALL=C.UTF-8
    wineserver="$(dirname "$(readlink -f "$wine")")/wineserver"
    [ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
    trap '"$wineserver" -k 2>/dev/null || true; rm -rf "'"$work"'"' EXIT
    "$wineserver" -p
}
