#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds into build/ (or, as a CTest test, takes the tree built), and
# runs the program with the Orca screen reader along a typical run driven by keys, checking what
# Orca speaks.
# Orca refuses to start while another Orca of the same user runs: run this on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
check_needs "${ACCESSIBILITY_PACKAGES[@]}" "${SCREEN_READER_PACKAGES[@]}"
check_build
# A home of its own, so that Orca, and the settings store it and the accessibility bus open,
# leave the user's own settings alone; a session bus of its own, which starts the accessibility
# bus. The check starts the display, Orca and the program.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
timeout 300 env -u DISPLAY -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS \
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" \
    dbus-run-session -- /usr/bin/python3 tests/screenreader_check.py "$(realpath "$BUILD_TREE")/worldcup-groups"
