#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks the format, builds, and runs every check: the names a screen
# reader speaks, read from outside; a typical run with the Orca screen reader, checking what it
# speaks; stacking and activation under three real window managers; every window under dark
# colour schemes and other desktops' widget styles; the team search fuzzed; the windows under
# valgrind; then the whole suite, plain and again under ASan and UBSan; the engine and draw-odds
# built for x86-64-v3, and with the windows for arm64, under qemu-user; the Debian package, made
# twice to the same byte and installed into a fresh Debian root; the source tarball, built
# offline; and the draws that run on several threads under TSan.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${FORMAT_PACKAGES[@]}"

# Every C++ file is formatted as .clang-format says; clang-format -i FILE mends one that is not.
find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
# Every file says its licence in the REUSE form. reuse reads a copy of the source alone: outside a
# git checkout (a fresh root, the source tarball) it would read the builds too.
licensed=$(mktemp -d)
tar -C . --exclude='./build*' --exclude=./shots -c . | tar -C "$licensed" -x
reuse --root "$licensed" lint
rm -rf "$licensed"

configure_and_build dev
bash scripts/accessibility.sh
bash scripts/screenreader.sh
bash scripts/window-managers.sh
bash scripts/colour-schemes.sh
bash scripts/fuzz.sh
bash scripts/valgrind.sh

ctest --preset dev
# The engine and draw-odds built for x86-64-v3, whose processors fuse multiply and add, and for
# arm64, cross-built, with the windows, and run under qemu-user: the same seeds draw the same.
# x86-64-v3 code runs only on a processor of that level or above (FMA, AVX2 ...).
if /lib64/ld-linux-x86-64.so.2 --help 2>/dev/null | grep -q 'x86-64-v3 (supported'; then
    configure_and_build x86-64-v3
    ctest --preset x86-64-v3
else
    echo "test: this processor cannot run x86-64-v3 code: that build is not tested" >&2
fi
# TEST_ARM64=no leaves arm64 out: .ci/run tests it on this machine's release, not on the second.
if [ "${TEST_ARM64:-yes}" != no ]; then
    install_arm64
    configure_and_build arm64
    ctest --preset arm64
fi

# The clean Debian root takes root and the network; without root only the package is checked.
if [ "$(id -u)" -eq 0 ]; then
    bash scripts/package.sh --clean-root
else
    bash scripts/package.sh
fi
# The source tarball of the last commit, a clone's: built unpacked, offline, in an empty folder.
[ ! -e .git ] || bash scripts/package.sh --source

configure_and_build asan
ctest --preset asan

# Only the draws run on more than one thread: the engine's own tests and the simulation's.
configure_and_build tsan
ctest --preset tsan
