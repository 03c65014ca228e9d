#!/usr/bin/env bash
# Checks the Debian package that CPack makes from a build:
#   deb_test.sh BUILD_DIR WORK_DIR APP_ID CHECK
# CHECK is one of:
#   build                   makes the package in WORK_DIR (the others use it)
#   Contents                the files it installs and the packages it depends on
#   DesktopData             its desktop entry and AppStream data validate and agree
#   StartsFromTheMenuEntry  the menu entry's command, run from the unpacked package
#                           under Xvfb, opens the window with its icon
#   InstallsWithApt         `apt install ./corvane_*.deb` installs it and it starts;
#                           needs root, and removes the package again
# Exits 77 (skipped) with the reason when a tool it needs is missing.
set -euo pipefail
build_dir=$1
work=$2
app_id=$3
check=$4
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/checks.sh"

the_deb() {
    local debs=("$work"/deb/corvane_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fail "expected one package in $work/deb"
    fi
    echo "${debs[0]}"
}

# The files the package must install, and nothing else.
expected_files() {
    echo "./usr/bin/corvane"
    echo "./usr/share/applications/$app_id.desktop"
    echo "./usr/share/metainfo/$app_id.metainfo.xml"
    echo "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    for size in 16 24 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
}

# The value of a key in a desktop file (Corvane's has the one group).
desktop_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# Waits for the window titled "Corvane" on $DISPLAY and prints its id.
wait_for_window() {
    local id=""
    for _ in $(seq 300); do
        id=$(xwininfo -root -tree | awk '/"Corvane"/ {print $1; exit}')
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

# Runs the desktop entry's command under Xvfb with a home folder of its own, checks
# its window, its class and its icon, and closes it. Arguments: the desktop file,
# then a PATH to run with.
start_from_menu_entry() {
    local desktop=$1 path=$2
    local command
    command=$(desktop_value "$desktop" Exec)
    [ -n "$command" ] || fail "the desktop entry has no Exec line"
    local home=$work/home-$check
    rm -rf "$home"
    mkdir -p "$home"
    # shellcheck disable=SC2016 # expanded by the inner shell
    HOME=$home PATH=$path WM_CLASS_WANTED=$(desktop_value "$desktop" StartupWMClass) \
        xvfb-run --auto-servernum --server-args="-screen 0 1400x1050x24" bash -c '
        '"$(declare -f wait_for_window fail)"'
        unset QT_QPA_PLATFORM
        $0 & pid=$!
        id=$(wait_for_window)
        [ -n "$id" ] || { kill $pid 2>/dev/null; fail "no Corvane window appeared"; }
        class=$(xprop -id "$id" WM_CLASS)
        icon=$(xprop -id "$id" -notype -f _NET_WM_ICON 32c " \$0x\$1" _NET_WM_ICON)
        kill $pid
        wait $pid 2>/dev/null || true
        echo "window $id: $class; $icon"
        [[ $class == *"\"$WM_CLASS_WANTED\""* ]] ||
            fail "the window class is not the StartupWMClass of the desktop entry ($WM_CLASS_WANTED)"
        [[ $icon == "_NET_WM_ICON "[1-9]*x[1-9]* ]] || fail "the window has no icon"
    ' "$command"
}

case "$check" in
build)
    need cpack dpkg-deb dpkg-shlibdeps
    rm -rf "$work/deb"
    mkdir -p "$work/deb"
    cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/deb" >"$work/deb/cpack.log" 2>&1 ||
        { cat "$work/deb/cpack.log"; fail "cpack could not make the package"; }
    deb=$(the_deb)
    echo "made $deb ($(du -h "$deb" | cut -f1))"
    ;;

Contents)
    need dpkg-deb apt-get
    deb=$(the_deb)
    actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)
    diff <(expected_files | sort) <(echo "$actual") ||
        fail "the package's files differ from the expected ones (< expected, > in the package)"
    dpkg-deb -c "$deb" | awk '$NF == "./usr/bin/corvane" && $1 != "-rwxr-xr-x" {exit 1}' ||
        fail "usr/bin/corvane is not executable by everyone"

    [ "$(dpkg-deb -f "$deb" Package)" = corvane ] || fail "the package is not named corvane"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
        fail "the package is not for this architecture"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    # The Qt libraries it links come from dpkg-shlibdeps; the platform plugins, loaded
    # at run time, are named by hand.
    for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libc6 libstdc++6; do
        [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends does not name $package"
    done
    # The dependencies must be ones apt can satisfy here; a simulation needs no root.
    apt-get install --simulate --quiet "$deb" >"$work/apt-simulate.log" 2>&1 ||
        { cat "$work/apt-simulate.log"; fail "apt cannot resolve the package's dependencies"; }
    ;;

DesktopData)
    need dpkg-deb desktop-file-validate appstreamcli xmllint
    deb=$(the_deb)
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"
    desktop=$root/usr/share/applications/$app_id.desktop
    metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the AppStream data"

    # One id everywhere: the AppStream component, its launcher, the icon name.
    [ "$(xmllint --xpath 'string(/component/id)' "$metainfo")" = "$app_id" ] ||
        fail "the AppStream id is not $app_id"
    [ "$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")" = \
        "$app_id.desktop" ] || fail "the AppStream data does not launch $app_id.desktop"
    [ "$(desktop_value "$desktop" Icon)" = "$app_id" ] || fail "the desktop entry's icon is not $app_id"
    [ -n "$(xmllint --xpath 'string(//screenshot/image)' "$metainfo")" ] ||
        fail "the AppStream data has no screenshot"
    [ -n "$(xmllint --xpath 'string(//releases/release/@version)' "$metainfo")" ] ||
        fail "the AppStream data has no release"
    command=$(desktop_value "$desktop" Exec)
    [ -x "$root/usr/bin/$command" ] || fail "the desktop entry runs $command, which the package lacks"
    ;;

StartsFromTheMenuEntry)
    need dpkg-deb xvfb-run xwininfo xprop
    deb=$(the_deb)
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"
    start_from_menu_entry "$root/usr/share/applications/$app_id.desktop" "$root/usr/bin:$PATH"
    ;;

InstallsWithApt)
    [ "$(id -u)" -eq 0 ] ||
        skip "installing the package system-wide needs root; the other checks run the unpacked package"
    need apt-get dpkg-query xvfb-run xwininfo xprop
    if dpkg-query -W -f='${Status}' corvane 2>/dev/null | grep -q "install ok installed"; then
        skip "a corvane package is installed on this machine already; it is left alone"
    fi
    deb=$(the_deb)
    trap 'DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o DPkg::Lock::Timeout=300 corvane >/dev/null' EXIT
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" \
        >"$work/apt-install.log" 2>&1 || { cat "$work/apt-install.log"; fail "apt could not install it"; }
    desktop=/usr/share/applications/$app_id.desktop
    [ -f "$desktop" ] || fail "no menu entry at $desktop"
    [ "$(command -v corvane)" = /usr/bin/corvane ] || fail "corvane is not on PATH as /usr/bin/corvane"
    start_from_menu_entry "$desktop" "$PATH"
    ;;

*)
    fail "unknown check: $check"
    ;;
esac
echo "PASSED: $check"
