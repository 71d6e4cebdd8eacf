#!/usr/bin/env bash
# Installs what is missing, builds, and draws every window under qt6ct's dark colour schemes, as a
# desktop with one of them set would have the program drawn: each picture must be the same as on
# the default palette, pixel for pixel.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
check_needs "${COLOUR_SCHEME_PACKAGES[@]}"
check_build
cmake --build "$BUILD_TREE" --target screenshots
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
draw() { # draw FOLDER [VARIABLE=VALUE...]: the windows' pictures, drawn with the variables given
    local folder=$1
    shift
    env "$@" xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD_TREE/screenshots" "$folder"
}
draw "$shots/default"
for scheme in darker dusk; do
    mkdir -p "$shots/$scheme-config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/%s.conf\ncustom_palette=true\n' \
        "$scheme" > "$shots/$scheme-config/qt6ct/qt6ct.conf"
    draw "$shots/$scheme" XDG_CONFIG_HOME="$shots/$scheme-config" QT_QPA_PLATFORMTHEME=qt6ct
    for picture in "$shots/default"/*.png; do
        cmp -s "$picture" "$shots/$scheme/${picture##*/}" || {
            echo "colour-schemes: ${picture##*/} differs under qt6ct's $scheme scheme" >&2
            exit 1
        }
    done
    echo "colour-schemes: every window the same under qt6ct's $scheme scheme"
done
