#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds into build/ (or, as a CTest test, takes the tree built), and
# runs the program on a session with Wayland only, as on a desktop without X11: GNOME's compositor,
# mutter, with a virtual monitor of 800 x 480 and neither a screen nor XWayland, and no DISPLAY, so
# that the program runs on Qt's Wayland platform. Through the accessibility bus the check goes
# along a typical run (the draw, Sweden's group, a search, the knockout pairs, Exit) as
# scripts/accessibility.sh does on X11; every window must fit the monitor, and the program must
# write nothing on its standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
check_needs "${WAYLAND_PACKAGES[@]}"
check_build

# A session bus of its own, which starts the accessibility bus; the check starts the compositor.
timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS -u QT_QPA_PLATFORM \
    dbus-run-session -- /usr/bin/python3 tests/accessibility_check.py --wayland \
    "$BUILD_TREE/worldcup-groups"
