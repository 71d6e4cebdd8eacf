#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds into build/, and runs the program's typical run under three X11
# window managers from Debian, openbox, KWin and xfwm4, each on a virtual display and a session bus
# of its own, with real clicks: what each manager makes of the stacking and the activation is read
# from outside (tests/window_manager_check.sh).
# Usage: scripts/window-managers.sh [MANAGER...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${WINDOW_MANAGER_PACKAGES[@]}"

configure_and_build dev
managers=("$@")
[ ${#managers[@]} -gt 0 ] || managers=(openbox kwin xfwm4)
for manager in "${managers[@]}"; do
    timeout 120 env -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" \
        dbus-run-session -- bash tests/window_manager_check.sh "$manager" build/worldcup-groups
done
