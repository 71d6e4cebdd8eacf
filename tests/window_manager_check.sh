#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program twice on the X display it is given, under the window manager's session named:
# openbox, kwin, xfwm4 or mutter on X11, which the check starts; kwin-wayland, mutter-wayland or
# labwc-wayland, the compositor's Wayland session with XWayland, which runs the check and gives it
# XWayland's display.
# With real clicks (xdotool) it reads from outside (xprop) what the window manager makes of it: at
# start the main window lies above the title card and is active, the card has no title bar and no
# taskbar or pager entry; once the card has gone, and after "Show all groups" and "Close window",
# each clicked while the other secondary window is open, the main window is active again, above
# the window left open. In pictures of the screen (ImageMagick's import) it checks what the user
# sees once the groups are drawn: the figures of the main window and of Sweden's group window
# change colour, and the group number blinks. Every window must lie whole on the screen, as large
# as its design. The second run ends by "Exit", or under labwc by closing the main window by
# labwc's own key for it.
# Usage: window_manager_check.sh SESSION PROGRAM (scripts/window-managers.sh runs it); with
# VERDICT set, everything the check writes goes into that file.
set -euo pipefail
session=$1
program=$2
[ -z "${VERDICT:-}" ] || exec >"$VERDICT" 2>&1
case $session in
*-wayland) manager="${session%-wayland} on Wayland with XWayland" ;;
*) manager="$session on X11" ;;
esac

circumstances="under $manager"
log=$(mktemp)
shots=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$log" "$shots"' EXIT
source "$(dirname "$0")/check_helpers.sh"

root_windows() { xprop -root -notype "$1" | sed -n 's/.*# //p' | tr -d ,; }
active_window() { root_windows _NET_ACTIVE_WINDOW | cut -d ' ' -f 1; } # xfwm4 adds a second value
is_active() { [ "$(active_window)" = "$1" ]; }


# True when window $1 lies above window $2 in the window manager's stacking order.
above() {
    local window seen=
    for window in $(root_windows _NET_CLIENT_LIST_STACKING); do # from the bottom up
        [ "$window" = "$2" ] && seen=yes
        [ "$window" = "$1" ] && [ -n "$seen" ] && return 0
    done
    return 1
}

# Expects the main window to become active and to stay so: a window manager may hand the
# activation on a moment after a window closes.
expect_main_active() {
    wait_for 5 is_active "$main" || fail "$1: $(active_window) is active, not the main window"
    sleep 1
    is_active "$main" || fail "$1: the main window lost the activation to $(active_window)"
    [ "$(printf '0x%x' "$(xdotool getwindowfocus)")" = "$main" ] ||
        fail "$1: the main window is active without the keyboard focus"
}

# Fails unless the window given, named $2, lies whole on the screen, as large as its design of $3
# x $4 pixels: no control is cut off inside it.
expect_whole() {
    local x y width height screen_width screen_height
    read -r x y width height < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print x, y, w, h }')
    read -r screen_width screen_height < <(xwininfo -root |
        awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] &&
        [ $((y + height)) -le "$screen_height" ] ||
        fail "$2 is not whole on the screen: ${width}x${height} at $x,$y"
    [ "$width" -ge "$3" ] && [ "$height" -ge "$4" ] ||
        fail "$2, ${width}x${height}, cuts off its design of $3x$4"
}

# Clicks at a point of a window, given in pixels from its top-left corner, once it lies still.
click() {
    wait_for 5 lies_still "$1" || fail "window $1 does not lie still"
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The picture of a part of a window, given as WIDTHxHEIGHT+LEFT+TOP in pixels, as the screen shows
# it, in a file.
picture() { import -window "$1" -crop "$2" +repage "$3"; }

# The figure, along the left edge of the window given, changes colour within 0.4 s: at 60 or 80 ms
# a tick, by five steps or more.
expect_figure_moving() {
    picture "$1" 6x120+1+80 "$shots/before.ppm"
    sleep 0.4
    picture "$1" 6x120+1+80 "$shots/after.ppm"
    ! cmp -s "$shots/before.ppm" "$shots/after.ppm" || fail "the figure of $2 stands still"
}

# Sweden's group number, black on white, is seen both shown and hidden within 3 s: it blinks five
# times a second.
expect_number_blinking() {
    local colours seen=" " end=$((${EPOCHREALTIME//[!0-9]/} + 3000000))
    while [ "${EPOCHREALTIME//[!0-9]/}" -lt $end ]; do
        colours=$(import -window "$swedens_group" -crop 100x24+44+232 +repage -format %k info:)
        if [ "$colours" -eq 1 ]; then seen+="hidden "; else seen+="shown "; fi
        [[ $seen == *" hidden "* && $seen == *" shown "* ]] && return
        sleep 0.1
    done
    fail "the group number does not blink: only${seen% }"
}

start_manager() {
    # Without compositing, which changes nothing in stacking or focus and spares the processor.
    case $session in
    openbox) openbox >>"$log" 2>&1 & ;;
    kwin) env -u QT_QPA_PLATFORM KWIN_COMPOSE=N kwin_x11 >>"$log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off >>"$log" 2>&1 & ;;
    # GNOME's window manager, in its X11 mode, which composites always.
    mutter) mutter --x11 --replace >>"$log" 2>&1 & ;;
    # The compositor runs the check, its window manager already on XWayland's display.
    *-wayland) prime_fake_input ;;
    *) fail "unknown window manager" ;;
    esac
    wait_for 60 eval "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
        fail "the window manager did not start"
}

# Starts the program and checks the title card over the first seconds.
start_program() {
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" >>"$log" 2>&1 &
    pid=$!
    wait_for 10 shown "The 62 world cup qualified groups" || fail "no main window"
    main=$(window "The 62 world cup qualified groups")
    wait_for 5 shown "" || fail "no title card"
    local card
    card=$(window "")
    wait_for 5 above "$main" "$card" || fail "the title card is not managed beneath the main window"
    expect_whole "$main" "the main window" 832 614
    expect_whole "$card" "the title card" 492 283
    sleep 1 # the card stays up for four seconds: long enough for a manager to restack it
    above "$main" "$card" || fail "the title card lies above the main window"
    is_active "$main" || fail "the main window is not active at start"
    # labwc's X11 window manager writes the states it knows alone, and leaves these out.
    [ "$session" = labwc-wayland ] ||
        xprop -id "$card" _NET_WM_STATE | grep _NET_WM_STATE_SKIP_TASKBAR |
        grep -q _NET_WM_STATE_SKIP_PAGER || fail "the title card has a taskbar or pager entry"
    # A manager that draws no frame says so with zero extents, or (KWin) with none.
    xprop -id "$card" _NET_FRAME_EXTENTS | grep -Eq '= 0, 0, 0, 0|not found' ||
        fail "the title card has a frame"
    wait_for 8 eval '! shown ""' || fail "the title card stays"
    expect_main_active "after the title card"
}

# "Generate the groups", then "Knockout matches": both secondary windows open. The first time,
# the figures and the blink are looked at before the knockout window covers them.
open_both() {
    click "$main" 540 584
    wait_for 10 shown "Swedens group" || fail "no window of Sweden's group"
    swedens_group=$(window "Swedens group")
    expect_whole "$swedens_group" "Sweden's group window" 620 280
    if [ -n "${1:-}" ]; then
        expect_figure_moving "$main" "the main window"
        expect_figure_moving "$swedens_group" "Sweden's group window"
        expect_number_blinking
    fi
    click "$main" 332 584
    wait_for 10 shown "Knockout matches " || fail "no knockout window"
    knockout=$(window "Knockout matches ")
    wait_for 5 is_active "$knockout" || fail "the knockout window is not active"
    wait_for 5 lies_still "$knockout" || fail "the knockout window does not lie still"
    expect_whole "$knockout" "the knockout window" 753 259
}

end_program() {
    click "$main" 540 584 # "Exit"
    wait_for 10 eval '! kill -0 $pid 2>/dev/null' || fail "the program did not end on Exit"
}

# Closes the main window, the active one, by labwc's own key for it, Alt+F4, pressed on a virtual
# keyboard of the compositor's (wtype), which ends the program.
close_by_desktop() {
    wtype -M alt -k F4 -m alt || fail "labwc took no virtual keyboard"
    wait_for 10 eval '! kill -0 $pid 2>/dev/null' ||
        fail "the program did not end when labwc closed the main window"
}

start_manager

start_program
open_both look
xdotool windowactivate "$swedens_group"
wait_for 5 is_active "$swedens_group" || fail "Sweden's group window did not come forward"
click "$swedens_group" 300 240 # "Show all groups"
wait_for 5 eval '! shown "Swedens group"' || fail "Sweden's group window stays"
expect_main_active "after \"Show all groups\" with the knockout window open"
above "$main" "$knockout" || fail "the knockout window lies above the main window"
end_program

start_program
open_both
click "$knockout" 356 216 # "Close window"
wait_for 5 eval '! shown "Knockout matches "' ||
    fail "the knockout window stays, at $(place "$knockout"), $(active_window) active"
expect_main_active "after \"Close window\" with Sweden's group window open"
above "$main" "$swedens_group" || fail "Sweden's group window lies above the main window"
if [ "$session" = labwc-wayland ]; then
    close_by_desktop
else
    end_program
fi

echo "PASS under $manager"
