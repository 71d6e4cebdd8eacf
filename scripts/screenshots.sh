#!/usr/bin/env bash
# Installs what is missing, builds, and writes a PNG of each window in its telling state into
# the folder given (default: shots/), drawn on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" xvfb xauth

configure_and_build build -DCMAKE_BUILD_TYPE=Debug
cmake --build build --target screenshots
xvfb-run -a -s "-screen 0 1280x1024x24" build/screenshots "${1:-shots}"
