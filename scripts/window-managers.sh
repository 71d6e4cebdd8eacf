#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds into build/ (or, as a CTest test, takes the tree built), and
# runs the program's typical run under four X11 window managers from Debian, openbox, KWin, xfwm4
# and GNOME's mutter, each on a virtual display and a session bus of its own, with real clicks:
# what each manager makes of the stacking and the activation is read from outside
# (tests/window_manager_check.sh).
# Usage: scripts/window-managers.sh [MANAGER...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

managers=("$@")
[ ${#managers[@]} -gt 0 ] || managers=(openbox kwin xfwm4 mutter)
packages=("${WINDOW_MANAGER_PACKAGES[@]}")
for manager in "${managers[@]}"; do
    if [ -z "${MANAGER_PACKAGES[$manager]:-}" ]; then
        echo "window-managers: no such manager: $manager (${!MANAGER_PACKAGES[*]})" >&2
        exit 2
    fi
    read -ra manager_packages <<< "${MANAGER_PACKAGES[$manager]}"
    packages+=("${manager_packages[@]}")
done
check_needs "${packages[@]}"
check_build

for manager in "${managers[@]}"; do
    timeout 120 env -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" \
        dbus-run-session -- bash tests/window_manager_check.sh "$manager" "$BUILD_TREE/worldcup-groups"
done
