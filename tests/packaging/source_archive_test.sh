#!/usr/bin/env bash
# Makes the source archive with CPack and checks that it holds what a build needs
# and none of the build folders or Git's data:
#   source_archive_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build_dir=$1
work=$2
command -v cpack >/dev/null || { echo "SKIPPED: cpack is missing"; exit 77; }

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build_dir/CPackSourceConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAILED: cpack could not make the source archive" >&2; exit 1; }
archives=("$work"/corvane-*.tar.gz)
[ ${#archives[@]} -eq 1 ] && [ -f "${archives[0]}" ] || { echo "FAILED: no single archive" >&2; exit 1; }
listing=$(tar -tzf "${archives[0]}")
top=$(basename "${archives[0]}" .tar.gz)
echo "${archives[0]}: $(echo "$listing" | wc -l) entries"

for file in CMakeLists.txt README.md src/main.cpp scripts/run.sh packaging/packaging.cmake \
    packaging/icons/corvane.svg tests/CMakeLists.txt; do
    grep -qx "$top/$file" <<<"$listing" || { echo "FAILED: $file is missing" >&2; exit 1; }
done
if grep -E "^$top/(build[^/]*|\.git|\.cache)(/|$)" <<<"$listing"; then
    echo "FAILED: the archive holds build folders or Git's data (above)" >&2
    exit 1
fi
echo "PASSED"
