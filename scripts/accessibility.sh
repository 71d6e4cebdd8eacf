#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds into build/ (or, as a CTest test, takes the tree built), and
# checks from outside, through the accessibility bus on a virtual display, the name a screen reader
# speaks for each control along a typical run of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
check_needs "${ACCESSIBILITY_PACKAGES[@]}"
check_build
# A session bus of its own, away from any desktop's, which starts the accessibility bus; Debian's
# interpreter, which has the bindings. The check starts the program on a virtual display.
timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS \
    dbus-run-session -- /usr/bin/python3 tests/accessibility_check.py "$BUILD_TREE/worldcup-groups"
