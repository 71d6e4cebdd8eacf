#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" xvfb xauth

configure_and_build dev
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the program on; run it on a virtual one: xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi
exec build/worldcup-groups
