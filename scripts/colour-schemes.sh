#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds (or, as a CTest test, takes the tree built), and draws every window as desktops with another look would have
# the program drawn: under qt6ct's dark colour schemes, and under the widget styles a desktop may
# ask for (Qt's Windows; Adwaita and Adwaita-Dark, which GNOME users install; Breeze and KDE
# Plasma's platform theme, where the release has their Qt 6 builds). Each picture must be the same
# as on the default desktop, pixel for pixel.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
check_needs "${COLOUR_SCHEME_PACKAGES[@]}" "${STYLE_PACKAGES[@]}"
check_build
cmake --build "$BUILD_TREE" --target screenshots
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# draw LOOK STYLE [VARIABLE=VALUE...]: the windows' pictures in $shots/LOOK, drawn with the
# variables given on a desktop that asks for the widget style STYLE, which must be in force.
draw() {
    local look=$1 style=$2 said
    shift 2
    said=$(on_display 1280x1024 env "$@" "$BUILD_TREE/screenshots" "$shots/$look")
    if [ "$said" != "desktop style: $style" ]; then
        echo "colour-schemes: the desktop of $look asked for no style $style ($said)" >&2
        exit 1
    fi
}

# same_as_default LOOK: every picture of LOOK is the default's.
same_as_default() {
    local picture
    for picture in "$shots/default"/*.png; do
        cmp -s "$picture" "$shots/$1/${picture##*/}" || {
            echo "colour-schemes: ${picture##*/} differs under $1" >&2
            exit 1
        }
    done
    echo "colour-schemes: every window the same under $1"
}

draw default fusion
for scheme in darker dusk; do
    mkdir -p "$shots/$scheme-config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/%s.conf\ncustom_palette=true\n' \
        "$scheme" > "$shots/$scheme-config/qt6ct/qt6ct.conf"
    draw "qt6ct-$scheme" qt6ct-style XDG_CONFIG_HOME="$shots/$scheme-config" QT_QPA_PLATFORMTHEME=qt6ct
    same_as_default "qt6ct-$scheme"
done

# Qt's own Windows style, and those of the release's desktops that the test command installed.
styles=(Windows)
installed adwaita-qt6 && styles+=(Adwaita Adwaita-Dark)
installed breeze && styles+=(Breeze)
for style in "${styles[@]}"; do
    draw "$style" "${style,,}" QT_STYLE_OVERRIDE="$style"
    same_as_default "$style"
done
if installed plasma-integration; then # Plasma's platform theme, which asks for Breeze
    draw plasma breeze QT_QPA_PLATFORMTHEME=kde
    same_as_default plasma
fi
