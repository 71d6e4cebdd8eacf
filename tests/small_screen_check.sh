#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program's typical run under openbox on the X display it is given, a screen smaller
# than the main window's design, with real clicks (xdotool): the draw, Sweden's group window and
# "Show all groups", a search, the knockout window and "Close window", "Exit". Every window the
# program shows must lie whole on the screen, its frame included (xwininfo, xprop), as large as
# its design at the scale drawn, no control cut off inside it, and the search must write its
# result. The buttons are clicked where the design puts them, at the scale the
# main window is drawn at, which its width tells.
# Usage: small_screen_check.sh PROGRAM [DPI] (scripts/small-screens.sh runs it); DPI, if given, is
# the desktop's Xft.dpi, 120 for a scaling of 125 %.
set -euo pipefail
program=$1
dpi=${2:-}

read -r screen_width screen_height < <(xwininfo -root |
    awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
circumstances="on ${screen_width}x${screen_height}${dpi:+ at Xft.dpi $dpi}"
log=$(mktemp)
shot=$(mktemp --suffix .png)
trap 'kill $(jobs -p) 2>/dev/null; rm -f "$log" "$shot"' EXIT
source "$(dirname "$0")/check_helpers.sh"

active() { [ "$(printf '0x%x' "$(xdotool getactivewindow 2>/dev/null)")" = "$1" ]; }

# The client area of a window: its left, top, width and height on the screen.
client() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# Twips of the design in pixels at the scale the program draws it at.
pixels() { echo $(($1 * scale / 15000)); }

# Fails unless the window of the given title lies whole on the screen, its frame included, and
# shows its whole design, given in twips as width and height: no control is cut off inside it.
expect_whole() {
    local id x y width height left right top bottom
    id=$(window "$1")
    read -r x y width height < <(client "$id")
    # A pixel less for the rounding of each place.
    [ "$width" -ge $(($(pixels "$2") - 1)) ] && [ "$height" -ge $(($(pixels "$3") - 1)) ] ||
        fail "\"$1\", ${width}x${height}, cuts off its design of $(pixels "$2")x$(pixels "$3")"
    # A window without a frame, the title card, has none to read, or zeros.
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS |
        sed -n 's/.*= //p' | tr -d , | grep . || echo 0 0 0 0)
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + width + right)) -le "$screen_width" ] &&
        [ $((y + height + bottom)) -le "$screen_height" ] ||
        fail "\"$1\" is not whole on the screen: ${width}x${height} at $x,$y," \
            "frame $left $right $top $bottom"
    echo "\"$1\": ${width}x${height} at $x,$y, whole on the screen"
}

# Clicks where the design puts the centre of a control, given in twips from the client area's
# top-left corner, on the window of the given title, once it lies still.
click() {
    local id
    id=$(window "$1")
    wait_for 5 lies_still "$id" || fail "\"$1\" does not lie still"
    xdotool mousemove --window "$id" "$(pixels $(($2 + $4 / 2)))" "$(pixels $(($3 + $5 / 2)))" \
        click 1
}

# Whether the search's result label, at its place in the design, shows any text.
result_written() {
    import -window "$main" -crop "$(pixels 4335)x$(pixels 375)+$(pixels 7320)+$(pixels 360)" \
        "$shot" 2>>"$log"
    [ "$(convert "$shot" -format '%[fx:minima.r < 0.5]' info:)" = 1 ]
}

# Opens a window by a button of the main window and closes it by its own: the window must come
# up active and whole on the screen, and the main window be active again after it.
# Usage: open_and_close TITLE OPENING... -- CLOSING... WIDTH HEIGHT, each button as left, top,
# width, height, and the window's design as width and height, all in twips.
open_and_close() {
    local title=$1
    click "$main_title" "$2" "$3" "$4" "$5"
    wait_for 10 shown "$title" || fail "\"$title\" does not open"
    wait_for 5 active "$(window "$title")" || fail "\"$title\" is not active"
    expect_whole "$title" "${11}" "${12}"
    click "$title" "$7" "$8" "$9" "${10}"
    wait_for 5 eval '! shown "$title"' || fail "\"$title\" stays"
    wait_for 5 active "$main" || fail "the main window is not active after \"$title\" closes"
}

openbox >>"$log" 2>&1 &
wait_for 60 eval "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "openbox did not start"
[ -z "$dpi" ] || echo "Xft.dpi: $dpi" | xrdb -merge

env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" >>"$log" 2>&1 &
pid=$!
main_title="The 62 world cup qualified groups"
wait_for 10 shown "$main_title" || fail "no main window"
main=$(window "$main_title")
wait_for 5 shown "" || fail "no title card"
# The scale the design is drawn at, the desktop's included, in thousandths: the main window is
# 832 pixels wide at 1.
scale=$(($(client "$main" | cut -d ' ' -f 3) * 1000 / 832))
echo "drawn at a scale of $scale/1000"
expect_whole "" 7380 4245
expect_whole "$main_title" 12480 9210
wait_for 8 eval '! shown ""' || fail "the title card stays"
wait_for 5 active "$main" || fail "the main window is not active after the title card"

# "Generate the groups", then "Show all groups"
open_and_close "Swedens group" 6720 8520 2775 495 -- 3360 3240 2295 735 9300 4200

result_written && fail "the search's result shows before the search"
xdotool type --delay 50 sweden # into the search box, which has the focus
click "$main_title" 3960 240 3015 495 # "Search for country"
wait_for 5 result_written || fail "the search wrote no result"
echo "the search wrote its result"

# "Knockout matches", then "Close window"
open_and_close "Knockout matches " 3600 8520 2775 495 -- 3960 3000 2775 495 11295 3885

click "$main_title" 6720 8520 2775 495 # "Exit"
wait_for 10 eval '! kill -0 $pid 2>/dev/null' || fail "the program did not end on Exit"
echo "PASS $circumstances"
