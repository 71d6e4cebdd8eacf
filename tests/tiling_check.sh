#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program's typical run under a tiling window manager, i3, on the X display it is given,
# a screen of 1280 x 1024, with real clicks (xdotool). The manager tiles the main window, Sweden's
# group window and the knockout window side by side, each narrower than its design: each must
# then show scroll bars that reach the whole design, its controls at their places, and every
# button the run needs is clicked where the design puts it, once the bars have brought it into
# view. The title card, a fixed dialog, must float whole, centred on the screen.
# What the window shows is read from pictures of the screen (ImageMagick's import): scrolled to
# its start and to its end, the two views of a window show the same design where they overlap.
# Usage: tiling_check.sh SESSION PROGRAM (scripts/window-managers.sh runs it); SESSION is i3, which
# the check starts, or sway-wayland, sway's Wayland session with XWayland, which runs the check and
# gives it XWayland's display. With VERDICT set, everything the check writes goes into that file.
set -euo pipefail
session=$1
program=$2
[ -z "${VERDICT:-}" ] || exec >"$VERDICT" 2>&1
case $session in
*-wayland) manager="${session%-wayland} on Wayland with XWayland" ;;
*) manager="$session on X11" ;;
esac

circumstances="under $manager, tiled"
log=$(mktemp)
shots=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$log" "$shots"' EXIT
source "$(dirname "$0")/check_helpers.sh"

read -r screen_width screen_height < <(xwininfo -root |
    awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
bar=14 # the thickness of the program's scroll bars, Fusion's, at 96 dpi

# The client area of a window: its left, top, width and height on the screen.
client() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# Which bars a window of a design of $2 x $3 pixels shows at its size now, and the part of it that
# shows the design: sets width, height, across and down (1 when the bar shows, else 0),
# view_width and view_height. Either bar takes room from the other way.
lay_out() {
    read -r _ _ width height < <(client "$1")
    across=$(($2 > width)) down=$(($3 > height))
    [ $down = 1 ] || down=$((across && $3 > height - bar))
    [ $across = 1 ] || across=$((down && $2 > width - bar))
    view_width=$((width - down * bar)) view_height=$((height - across * bar))
}

# Scrolls a window laid out by lay_out to the start or the end of its design, both ways, by clicks
# on the scroll bars' troughs beside their arrows, which page towards the click until the bar's
# handle covers it; sets left and top, where the design's top-left corner then lies.
scroll_to() {
    local end=$2 design_width=$3 design_height=$4
    left=0 top=0
    if [ $across = 1 ]; then
        xdotool mousemove --window "$1" "$([ "$end" = start ] && echo $((bar + 4)) ||
            echo $((view_width - bar - 4)))" $((height - bar / 2)) click --repeat 4 --delay 150 1
        [ "$end" = start ] || left=$((view_width - design_width))
    fi
    if [ $down = 1 ]; then
        xdotool mousemove --window "$1" $((width - bar / 2)) "$([ "$end" = start ] &&
            echo $((bar + 4)) || echo $((view_height - bar - 4)))" click --repeat 4 --delay 150 1
        [ "$end" = start ] || top=$((view_height - design_height))
    fi
    sleep 0.2
}

# Clicks the centre of a control of the window of the given title, whose design is $2 x $3
# pixels, given in pixels of the design as left, top, width, height, once the window lies still:
# scrolled into view first where the window is smaller than its design.
click() {
    local id x=$(($4 + $6 / 2)) y=$(($5 + $7 / 2)) end=start
    id=$(window "$1")
    wait_for 5 lies_still "$id" || fail "\"$1\" does not lie still"
    lay_out "$id" "$2" "$3"
    # The end of the design that shows the control: the far one where the near one does not.
    if { [ $across = 1 ] && [ $x -ge $((view_width - 8)) ]; } ||
        { [ $down = 1 ] && [ $y -ge $((view_height - 8)) ]; }; then
        end=end
    fi
    left=0 top=0
    [ $((across + down)) = 0 ] || scroll_to "$id" $end "$2" "$3"
    xdotool mousemove --window "$id" $((x + left)) $((y + top)) click 1
}

# Whether the two views of a window, scrolled to the start and to the end of its design, show the
# same design where they overlap, away from the coloured band along the window's edges (16 pixels),
# which does not move and changes colour.
views_agree() {
    local id=$1 margin=16 overlap_width overlap_height
    scroll_to "$id" start "$2" "$3"
    import -window "$id" -crop "${view_width}x${view_height}+0+0" +repage "$shots/start.png"
    scroll_to "$id" end "$2" "$3"
    import -window "$id" -crop "${view_width}x${view_height}+0+0" +repage "$shots/end.png"
    overlap_width=$((view_width + left - 2 * margin))
    overlap_height=$((view_height + top - 2 * margin))
    [ $overlap_width -gt 0 ] && [ $overlap_height -gt 0 ] ||
        fail "the two views of $id overlap too little to compare"
    convert "$shots/start.png" -crop \
        "${overlap_width}x${overlap_height}+$((margin - left))+$((margin - top))" +repage \
        "$shots/start-overlap.png"
    convert "$shots/end.png" -crop "${overlap_width}x${overlap_height}+${margin}+${margin}" \
        +repage "$shots/end-overlap.png"
    # The count of pixels that differ, which ImageMagick 7.1.2 follows with its share, "0 (0)".
    compare -metric AE "$shots/start-overlap.png" "$shots/end-overlap.png" null: 2>&1 |
        awk 'NR == 1 { same = $1 == 0 } END { exit !same }'
}

# Fails unless the window of the given title, whose design is $2 x $3 pixels, lies whole on the
# screen and shows its whole design, or scroll bars that reach every part of it, its controls at
# their places: the views at either end agree where they overlap, within $4 seconds (a busy
# machine may draw a view late; Sweden's group window still reveals its members).
expect_design_within_reach() {
    local id x y
    id=$(window "$1")
    wait_for 5 lies_still "$id" || fail "\"$1\" does not lie still"
    read -r x y _ _ < <(client "$id")
    lay_out "$id" "$2" "$3"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] &&
        [ $((y + height)) -le "$screen_height" ] ||
        fail "\"$1\" is not whole on the screen: ${width}x${height} at $x,$y"
    if [ $((across + down)) = 0 ]; then
        echo "\"$1\": ${width}x${height}, its whole design of $2x$3 in view"
        return
    fi
    wait_for "$4" views_agree "$id" "$2" "$3" ||
        fail "\"$1\", ${width}x${height}, does not scroll over its design of $2x$3"
    echo "\"$1\": ${width}x${height}, its design of $2x$3 within reach of its scroll bars"
}

start_manager() {
    case $session in
    i3)
        # i3's defaults, without its bar: the tiles share the whole screen.
        printf '# i3 config file (v4)\nfont pango:monospace 8\n' > "$shots/i3.config"
        i3 -c "$shots/i3.config" >>"$log" 2>&1 &
        ;;
    # The compositor runs the check, its window manager already on XWayland's display.
    *-wayland) prime_fake_input ;;
    *) fail "unknown window manager" ;;
    esac
    wait_for 60 eval "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
        fail "the window manager did not start"
}

main_title="The 62 world cup qualified groups"
main_design=(832 614)
swedens_design=(620 280)
knockout_design=(753 259)

# Starts the program; the title card must float whole, centred, at its fixed size.
start_program() {
    local card x y width height
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" >>"$log" 2>&1 &
    pid=$!
    wait_for 10 shown "$main_title" || fail "no main window"
    wait_for 5 shown "" || fail "no title card"
    card=$(window "")
    wait_for 5 lies_still "$card" || fail "the title card does not lie still"
    read -r x y width height < <(client "$card")
    [ "${width}x${height}" = 492x283 ] || fail "the title card is ${width}x${height}, not 492x283"
    # Centred as the program places it, or where the manager puts a window of that place and
    # size: i3 moves it by the frame it gives other floating windows, though it draws none.
    local dx=$((x - (screen_width - width) / 2)) dy=$((y - (screen_height - height) / 2))
    [ ${dx#-} -le 8 ] && [ ${dy#-} -le 40 ] && [ $((x + width)) -le "$screen_width" ] &&
        [ $((y + height)) -le "$screen_height" ] ||
        fail "the title card lies at $x,$y, not whole and centred"
    echo "the title card floats whole, centred"
    wait_for 8 eval '! shown ""' || fail "the title card stays"
}

# "Generate the groups": Sweden's group window opens beside the main window.
generate() {
    click "$main_title" "${main_design[@]}" 448 568 185 33
    wait_for 10 shown "Swedens group" || fail "no window of Sweden's group"
}

# "Knockout matches": the knockout window opens beside the others.
knockout() {
    click "$main_title" "${main_design[@]}" 240 568 185 33
    wait_for 10 shown "Knockout matches " || fail "no knockout window"
}

end_program() {
    click "$main_title" "${main_design[@]}" 448 568 185 33 # "Exit"
    wait_for 10 eval '! kill -0 $pid 2>/dev/null' || fail "the program did not end on Exit"
}

start_manager

# Two tiles, then three, then two again.
start_program
expect_design_within_reach "$main_title" "${main_design[@]}" 10
generate
expect_design_within_reach "$main_title" "${main_design[@]}" 10
knockout
expect_design_within_reach "Swedens group" "${swedens_design[@]}" 15
click "Swedens group" "${swedens_design[@]}" 224 216 153 49 # "Show all groups"
wait_for 5 eval '! shown "Swedens group"' || fail "Sweden's group window stays"
expect_design_within_reach "Knockout matches " "${knockout_design[@]}" 10
click "Knockout matches " "${knockout_design[@]}" 264 200 185 33 # "Close window"
wait_for 5 eval '! shown "Knockout matches "' || fail "the knockout window stays"
end_program

# Exit from the main window in a tile of a third of the screen.
start_program
generate
knockout
expect_design_within_reach "Knockout matches " "${knockout_design[@]}" 10
end_program

echo "PASS $circumstances"
