#!/usr/bin/env bash
# The test command: installs everything every check needs, checks the format, and runs the
# workflows of CMakePresets.json, each of which configures, builds and tests its preset once: dev
# (every suite and every check from outside: the accessibility tree, Orca, the window managers,
# the colour schemes, the Wayland-only session, valgrind, and the Debian package, as root also
# installed into a fresh Debian root), asan (the suites under ASan and UBSan), tsan (the suites
# that run on several threads, under TSan) and fuzz (the fuzz targets' short runs). Everything
# being installed, a test skipped fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${EVERY_CHECK_PACKAGES[@]}"

# Every C++ file is formatted as .clang-format says; clang-format -i FILE mends one that is not.
find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

log=$(mktemp)
trap 'rm -f "$log"' EXIT
for preset in dev asan tsan fuzz; do
    start=$SECONDS
    cmake --workflow --preset "$preset" | tee "$log"
    echo "test: the $preset workflow took $((SECONDS - start)) s"
    if grep -q '^The following tests did not run:' "$log"; then
        echo "test: the $preset tests above did not all run, although everything is installed" >&2
        exit 1
    fi
done
