#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds into build/ (or, as a CTest test, takes the tree built), and
# runs the program's typical run with real clicks under openbox on two monitors side by side, each
# a RandR monitor on one framebuffer, which Qt takes for two screens, and on monitors that change
# while Sweden's group window is open (tests/screen_check.sh): every window must open whole on the
# primary monitor, at the scale that monitor fits, and after a change lie whole on a monitor that
# is left within a second, drawn at the scale that monitor fits.
# A case is LAYOUT or LAYOUT:CHANGE. LAYOUT lists the monitors from the left, the primary marked
# by *; CHANGE is the resolution the one monitor turns to, or -N, the Nth monitor taken away:
#   1920x1080,*1366x768        a 1920 x 1080 monitor on the left of a laptop's, the primary
#   800x480,*1920x1080         a Raspberry Pi's 7-inch display on the left of the primary
#   1920x1080,*800x480         the 7-inch display, the primary, on the right of a larger monitor
#   1920x1080:800x480          a screen of 1920 x 1080 turns to 800 x 480
#   800x480:480x800            the 7-inch display turned upright
#   1920x1080,*1366x768:-1     the left monitor taken away, Sweden's group window on it
# Usage: scripts/monitors.sh [CASE...], every case above by default.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=("1920x1080,*1366x768" "800x480,*1920x1080" "1920x1080,*800x480"
    1920x1080:800x480 800x480:480x800 "1920x1080,*1366x768:-1")
for case in "${cases[@]}"; do
    check_screens_case "$case"
done
check_needs "${SMALL_SCREEN_PACKAGES[@]}"
check_build

for case in "${cases[@]}"; do
    on_screens "$case"
done
