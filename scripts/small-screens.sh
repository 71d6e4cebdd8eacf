#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds into build/ (or, as a CTest test, takes the tree built), and
# runs the program's typical run with real clicks under openbox on screens too small for its
# design as drawn at 100 %: each window must open whole on the screen, at the scale the screen
# fits (tests/screen_check.sh). A screen is WIDTHxHEIGHT, with @DPI for the desktop's Xft.dpi:
# 800x480, the Raspberry Pi's 7-inch display; 1024x600, a netbook's; 1366x768@120, a laptop's at
# a scaling of 125 %.
# Usage: scripts/small-screens.sh [SCREEN...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(800x480 1024x600 1366x768@120)
for screen in "${screens[@]}"; do
    if ! [[ $screen =~ ^[0-9]+x[0-9]+(@[0-9]+)?$ ]]; then
        echo "small-screens: a screen is WIDTHxHEIGHT or WIDTHxHEIGHT@DPI: $screen" >&2
        exit 2
    fi
done
check_needs "${SMALL_SCREEN_PACKAGES[@]}"
check_build

for screen in "${screens[@]}"; do
    on_screens "$screen"
done
