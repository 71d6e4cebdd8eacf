#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and writes a PNG of each window in its telling state into
# the folder given (default: shots/), drawn on a virtual X display.
# Usage: scripts/screenshots.sh [FOLDER] [SCALE]; SCALE is Qt's scale factor (default 1), 2 for a
# high-density screen, drawn on a virtual screen as many times larger.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" xvfb xauth

folder=${1:-shots}
scale=${2:-1}
if ! [[ $scale =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
    echo "The scale factor must be a number, such as 2 or 1.5: $scale" >&2
    exit 2
fi
screen=$(awk -v scale="$scale" 'BEGIN { printf "%dx%d", 1280 * scale, 1024 * scale }')
scaling=()
[ "$scale" = 1 ] || scaling=(QT_SCALE_FACTOR="$scale")

configure_and_build dev
cmake --build build --target screenshots
on_display "$screen" env "${scaling[@]}" build/screenshots "$folder"
