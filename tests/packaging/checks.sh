# shellcheck shell=bash
# Shared by the package checks (sourced): how a check fails, skips and asks for a tool.

skip() {
    echo "SKIPPED: $*"
    exit 77
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Skips unless every named tool is on PATH.
need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            skip "$tool is missing (scripts/setup.sh installs it with CORVANE_TEST_TOOLS=1)"
    done
}
