#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds into build/ (or, as a CTest test, takes the tree built), and
# runs the program on a session with Wayland only, as on a desktop without X11: GNOME's compositor,
# mutter, or the tiling sway, with a virtual monitor of 800 x 480 and neither a screen nor XWayland,
# and no DISPLAY, so that the program runs on Qt's Wayland platform. Through the accessibility bus
# the check goes along a typical run (the draw, Sweden's group, a search, the knockout pairs, Exit)
# as scripts/accessibility.sh does on X11; every window must fit the monitor, and the program must
# write nothing on its standard error. sway refuses to run as root: as root, the check runs as the
# throwaway normal user of the scripts.
# Usage: scripts/wayland.sh [mutter|sway]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
compositor=${1:-mutter}
case $compositor in
mutter | sway) ;;
*)
    echo "wayland: no such compositor: $compositor (mutter, sway)" >&2
    exit 2
    ;;
esac
check_needs "${WAYLAND_PACKAGES[@]}" "$compositor"
check_build

as_user=()
if [ "$compositor" = sway ] && [ "$(id -u)" -eq 0 ]; then
    if ! id -u "$TEST_USER" >/dev/null 2>&1; then
        add_test_user
        trap remove_test_user EXIT
    fi
    as_user=(runuser -u "$TEST_USER" --)
fi

# A session bus of its own, which starts the accessibility bus; the check starts the compositor.
timeout 120 "${as_user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS \
    -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR dbus-run-session -- /usr/bin/python3 \
    tests/accessibility_check.py "--wayland$([ "$compositor" = mutter ] || echo "=$compositor")" \
    "$BUILD_TREE/worldcup-groups"
