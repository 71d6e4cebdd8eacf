#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The test command: installs everything every check needs, checks the format and that every file
# says its licence, and runs the workflows of CMakePresets.json, each of which configures, builds
# and tests its preset once: dev (every suite and every check from outside: the accessibility tree,
# Orca, the window managers, small screens, the colour schemes and widget styles, the Wayland-only
# session, valgrind, and the Debian package, made twice to the same byte, as root also installed
# into a fresh Debian root), asan (the suites under ASan and UBSan), tsan (the suites that run on
# several threads, under TSan), fuzz (the fuzz targets' short runs), x86-64-v3 and arm64 (the engine
# and draw-odds built for processors that fuse multiply and add, arm64 under qemu-user) and i386
# (for the x87 unit's 80-bit arithmetic). Everything being installed, a test skipped fails the
# command. Last, in a clone, the source tarball, built and tested as Debian's builders do
# (scripts/package.sh --source).
# Started as root, it runs as root only dev, whose package check installs the package into a fresh
# root; every other workflow runs as a normal user, as contributors run them: a throwaway user, in
# a copy of the tree; and the tarball is built by such a user too, without the network.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${EVERY_CHECK_PACKAGES[@]}"

# Every C++ file is formatted as .clang-format says; clang-format -i FILE mends one that is not.
find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
# Every file says its licence in the REUSE form. reuse reads a copy of the source alone: outside a
# git checkout (a fresh root, the source tarball) it would read the builds too.
licensed=$(mktemp -d)
tar -C . --exclude='./build*' --exclude=./shots -c . | tar -C "$licensed" -x
reuse --root "$licensed" lint
rm -rf "$licensed"

log=$(mktemp)
source_log=$(mktemp)
copy=
source_check=
cleanup() {
    [ -z "$source_check" ] || kill -- -"$source_check" 2> /dev/null || true
    rm -rf "$log" "$source_log" "$copy"
    [ -z "$copy" ] || remove_test_user
}
trap cleanup EXIT
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    add_test_user
    copy=$(mktemp -d)
    chown "$TEST_USER:" "$copy"
    tar -C . --exclude='./build*' --exclude=./shots --exclude=./.git -c . |
        runuser -u "$TEST_USER" -- tar -C "$copy" -x
    as_user=(runuser -u "$TEST_USER" -- env -C "$copy")
fi
# workflow PRESET: configures, builds and tests the preset, and fails if a test did not run.
workflow() {
    local start=$SECONDS runner=()
    [ "$1" = dev ] || runner=("${as_user[@]}")
    echo "test: the $1 workflow, as $("${runner[@]}" id -un)"
    "${runner[@]}" cmake --workflow --preset "$1" | tee "$log"
    echo "test: the $1 workflow took $((SECONDS - start)) s"
    if grep -q '^The following tests did not run:' "$log"; then
        echo "test: the $1 tests above did not all run, although everything is installed" >&2
        exit 1
    fi
}
# The source tarball of the last commit, a clone's, built and tested as Debian's builders do. As
# root that begins with minutes of fetching and unpacking a fresh root, which the builds leave
# free: it runs beside the workflows after dev, whose checks time what they see and hear; in a
# session of its own, so that a failure ends it with its root. As a normal user it runs every
# check here, and after the workflows.
start_source_check() {
    [ -e .git ] && [ -z "$source_check" ] || return 0
    setsid bash scripts/package.sh --source > "$source_log" 2>&1 &
    source_check=$!
}
# The engine and draw-odds are also built for x86-64-v3, whose processors fuse multiply and add,
# and, cross-built, with the windows, for arm64, run under qemu-user, and for i386, whose x87 unit
# computes floats in 80 bits: the same seeds draw the same. WORKFLOWS names the workflows to run,
# all these by default; .ci/run runs dev alone on its second release. armhf, under qemu-user too,
# is run by hand (WORKFLOWS=armhf): it would add over five minutes here.
for preset in ${WORKFLOWS:-dev asan tsan fuzz x86-64-v3 arm64 i386}; do
    [ "$preset" = dev ] || [ -z "$copy" ] || start_source_check
    case $preset in
        x86-64-v3)
            # Its code runs only on a processor of that level or above (FMA, AVX2 ...).
            /lib64/ld-linux-x86-64.so.2 --help 2>/dev/null | grep -q 'x86-64-v3 (supported' || {
                echo "test: this processor cannot run x86-64-v3 code: that build is not tested" >&2
                continue
            }
            ;;
        arm64 | armhf | i386) install_cross "$preset" ;;
    esac
    workflow "$preset"
done
start_source_check
if [ -n "$source_check" ]; then
    status=0
    wait "$source_check" || status=$?
    source_check=
    cat "$source_log"
    [ "$status" -eq 0 ] || exit "$status"
fi
