#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program's typical run under openbox on the X display it is given, with real clicks
# (xdotool): the draw, Sweden's group window and "Show all groups", a search, the knockout window
# and "Close window", "Exit". The display's framebuffer is laid out as the monitors given, made
# with RandR (xrandr), which Qt takes for screens; every window must open whole on the primary
# monitor's available area, its frame included (xwininfo, xprop), drawn at the scale that
# monitor fits, as large as its design at that scale, no control cut off inside it, and the
# search must write its result. With a change given, the monitors change while Sweden's group
# window is open: within a second every window the program shows must lie whole on a monitor that
# is left, drawn at the scale that monitor fits, and the run go on there. The buttons are clicked
# where the design puts them, at the scale each window is drawn at, which its width tells.
#
# Usage: screen_check.sh PROGRAM LAYOUT [CHANGE] (scripts/small-screens.sh and scripts/monitors.sh
# run it on a display whose framebuffer is large enough for both). LAYOUT is the monitors from
# left to right, joined by commas, each WIDTHxHEIGHT, the primary marked as xrandr marks it, by a
# leading *, and @DPI at the end for the desktop's Xft.dpi (120 for a scaling of 125 %): 800x480,
# 1366x768@120, 1920x1080,*1366x768. One monitor is the display's own output, at that resolution;
# more are RandR 1.5 monitors laid side by side on one framebuffer (xrandr --setmonitor). CHANGE
# is WIDTHxHEIGHT, the resolution the one monitor turns to (480x800 turns 800x480 upright), or
# -N, the Nth monitor from the left taken away, once Sweden's group window has been dragged onto
# it; not the primary, which carries the display's output.
set -euo pipefail
program=$1
layout=$2
change=${3:-}

dpi=
[[ $layout != *@* ]] || dpi=${layout#*@}
IFS=, read -ra sizes <<< "${layout%@*}"
case $change in
"") circumstances="on $layout" ;;
-*) circumstances="on $layout, monitor ${change#-} from the left taken away" ;;
*) circumstances="on $layout turning to $change" ;;
esac
log=$(mktemp)
shot=$(mktemp --suffix .png)
trap 'kill $(jobs -p) 2>/dev/null; rm -f "$log" "$shot"' EXIT
source "$(dirname "$0")/check_helpers.sh"
# Stopped from outside, where the check's own waits did not end it, it says at what.
trap 'fail "stopped from outside while running: $BASH_COMMAND"' TERM

active() { [ "$(printf '0x%x' "$(xdotool getactivewindow 2>/dev/null)")" = "$1" ]; }

# Sets the display's one output to a resolution, adding it to the output's modes where missing;
# the framebuffer takes its size.
set_resolution() {
    local width=${1%x*} height=${1#*x}
    grep -q "^ *$1 " <<< "$(xrandr)" || {
        xrandr --newmode "$1" 0 "$width" 0 0 0 "$height" 0 0 0
        xrandr --addmode screen "$1"
    }
    xrandr --output screen --mode "$1"
}

# Lays the framebuffer out as the layout's monitors, named monitor1, monitor2 ... from the left,
# each at 96 dots an inch. The primary, or else the first, carries the display's one output, whose
# own monitor would otherwise cover the whole framebuffer beside them.
set_monitors() {
    local i size width height left=0 output carrier=0
    if [ ${#sizes[@]} -eq 1 ]; then
        set_resolution "${sizes[0]#\*}"
        return
    fi
    for i in "${!sizes[@]}"; do
        [[ ${sizes[$i]} != \** ]] || carrier=$i
    done
    for i in "${!sizes[@]}"; do
        size=${sizes[$i]}
        width=${size#\*}
        width=${width%x*}
        height=${size#*x}
        output=none
        [ "$i" != "$carrier" ] || output=screen
        xrandr --setmonitor "${size%%[0-9]*}monitor$((i + 1))" \
            "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+$left+0" "$output" \
            >/dev/null # it says what it made
        left=$((left + width))
    done
}

# The monitors as the X server lays them out now, one a line: left, top, width, height of its
# available area (its part of the desktop's work area), then 1 for the primary, else 0, then its
# name. Without a monitor marked primary, the first is.
monitors() {
    local area
    area=$(xprop -root -notype _NET_WORKAREA | sed -n 's/.*= //p' | tr -d , | cut -d ' ' -f 1-4)
    xrandr --listmonitors | awk -v area="$area" '
        NR > 1 {
            n++
            name[n] = $2
            primary[n] = $2 ~ /\*/
            gsub(/[+*]/, "", name[n])
            split($3, g, /[\/x+]/) # width/mm x height/mm + left + top
            if (split(area, a, " ") < 4) { a[1] = g[5]; a[2] = g[6]; a[3] = g[1]; a[4] = g[3] }
            left = g[5] > a[1] ? g[5] : a[1]
            top = g[6] > a[2] ? g[6] : a[2]
            right = g[5] + g[1] < a[1] + a[3] ? g[5] + g[1] : a[1] + a[3]
            bottom = g[6] + g[3] < a[2] + a[4] ? g[6] + g[3] : a[2] + a[4]
            place[n] = left " " top " " right - left " " bottom - top
            found = found || primary[n]
        }
        END {
            for (i = 1; i <= n; i++)
                print place[i], (primary[i] || (!found && i == 1) ? 1 : 0), name[i]
        }'
}
primary_monitor() { monitors | awk '$5 == 1 { print; exit }'; }
# A monitor as monitors() writes it, in words: its name, its available area's size and place.
in_words() { awk '{ print $6 " (" $3 "x" $4 " at " $1 "," $2 ")" }'; }
every_monitor() { monitors | in_words | awk '{ printf "%s%s", (NR > 1 ? ", " : ""), $0 }'; }

# The client area of a window: its left, top, width and height on the screen.
client() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# A window with its frame: left, top, right and bottom edges (each past the last pixel).
framed() {
    local x y width height left right top bottom
    read -r x y width height < <(client "$1")
    # A window without a frame, the title card, has none to read, or zeros.
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
        sed -n 's/.*= //p' | tr -d , | grep . || echo 0 0 0 0)
    echo $((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))
}

# The width of each window's client area in the design, in pixels at a scale of 1.
design_width() {
    case $1 in
    "") echo 492 ;;                     # the title card, 7380 twips
    "Swedens group") echo 620 ;;        # 9300 twips
    "Knockout matches ") echo 753 ;;    # 11295 twips
    *) echo 832 ;;                      # the main window, 12480 twips
    esac
}

# The height of each window's client area in the design, in pixels at a scale of 1.
design_height() {
    case $1 in
    "") echo 283 ;;                     # 4245 twips
    "Swedens group") echo 280 ;;        # 4200 twips
    "Knockout matches ") echo 259 ;;    # 3885 twips
    *) echo 614 ;;                      # 9210 twips
    esac
}

# The scale, in thousandths, at which the program draws the window of the given title, the
# desktop's own scaling included: its width against its design's. A window larger than its room
# at the smallest scale, 0.64 at 100 %, is as wide as the room and scrolls: it is drawn at 0.64.
scale_of() {
    local width scale
    width=$(client "$(window "$1")" | cut -d ' ' -f 3)
    scale=$((width * 1000 / $(design_width "$1")))
    [ "$scale" -ge "$(fitting_scale 1 1)" ] || scale=$(fitting_scale 1 1)
    echo "$scale"
}

# The scale, in thousandths, the design is drawn at on a monitor's available area of the given
# width and height: the largest at which the main window, 832 x 614 pixels at 100 %, fits with
# room for a frame (8 pixels left and right, 40 above, 8 below), never below 0.64 nor above 1,
# all in the desktop's pixels, which are larger by Xft.dpi / 96.
fitting_scale() {
    awk -v w="$1" -v h="$2" -v dpi="${dpi:-96}" 'BEGIN {
        r = dpi / 96
        s = ((w / r - 16) / 832 < (h / r - 48) / 614) ? (w / r - 16) / 832 : (h / r - 48) / 614
        s = s < 0.64 ? 0.64 : s > 1 ? 1 : s
        print int(s * r * 1000) }'
}

# The monitor a window lies whole on, its frame included, as monitors() writes it; fails if none.
monitor_of() {
    local frame
    read -ra frame < <(framed "$(window "$1")")
    monitors | awk -v l="${frame[0]}" -v t="${frame[1]}" -v r="${frame[2]}" -v b="${frame[3]}" '
        l >= $1 && t >= $2 && r <= $1 + $3 && b <= $2 + $4 { print; found = 1; exit }
        END { exit !found }'
}

# Fails unless the window of the given title lies whole, its frame included, on the available
# area of the primary monitor, or with "anywhere" of any monitor, and is drawn at the scale that
# monitor fits: as large as its design at that scale, to a pixel or two of rounding, no control
# cut off inside it; or, where the design at the smallest scale is larger than the room, it
# scrolls, as large as the room lets it be.
expect_whole() {
    local where x y width height on expected wide high room_width room_height scale
    where=$(monitor_of "$1") || {
        read -r x y width height < <(client "$(window "$1")")
        fail "\"$1\" is not whole on any monitor: ${width}x${height} at $x,$y, with its frame" \
            "$(framed "$(window "$1")"); the monitors: $(every_monitor)"
    }
    read -ra on <<< "$where"
    [ "${2:-}" = anywhere ] || [ "${on[4]}" = 1 ] ||
        fail "\"$1\" opens on $(in_words <<< "$where"), not on the primary," \
            "$(primary_monitor | in_words)"
    expected=$(fitting_scale "${on[2]}" "${on[3]}")
    wide=$(($(design_width "$1") * expected / 1000))
    high=$(($(design_height "$1") * expected / 1000))
    read -r x y width height < <(client "$(window "$1")")
    room_width=${on[2]}
    room_height=${on[3]}
    if [ -n "$1" ]; then # room for the frame: borders of 8 pixels, a title bar of 40
        room_width=$((room_width - 16 * ${dpi:-96} / 96))
        room_height=$((room_height - 48 * ${dpi:-96} / 96))
    fi
    if [ "$wide" -le "$room_width" ] && [ "$high" -le "$room_height" ]; then
        [ $((width - wide)) -ge -2 ] && [ $((width - wide)) -le 2 ] &&
            [ $((height - high)) -ge -2 ] && [ $((height - high)) -le 2 ] ||
            fail "\"$1\" is ${width}x${height} on $(in_words <<< "$where"): at the scale it" \
                "fits, $expected/1000, its design is ${wide}x${high}"
    fi
    scale=$(scale_of "$1")
    echo "\"$1\": ${width}x${height} at $x,$y, whole on $(in_words <<< "$where")," \
        "drawn at $scale/1000"
}

# Scrolls the window of the given title, if it scrolls, back to its top-left corner, as the
# program scrolls a control that takes the focus into view (the search gives it to the group
# box it found): a click on each scroll bar's track just past its first arrow, a page back, or
# where the bar is home on its handle, which does nothing. The bars are as thick as the
# program's style draws them, 14 pixels at 100 %, across the bottom and down the right.
scroll_home() {
    local id x y width height wide high bar=$((14 * ${dpi:-96} / 96)) across=0 down=0
    id=$(window "$1")
    read -r x y width height < <(client "$id")
    wide=$(($(design_width "$1") * $(fitting_scale 1 1) / 1000))
    high=$(($(design_height "$1") * $(fitting_scale 1 1) / 1000))
    [ "$wide" -le "$width" ] || across=1
    [ "$high" -le "$height" ] || down=1
    [ $down = 0 ] || [ "$wide" -le $((width - bar)) ] || across=1
    [ $across = 0 ] || [ "$high" -le $((height - bar)) ] || down=1
    [ $across = 0 ] || xdotool mousemove --window "$id" $((bar + 3)) $((height - bar / 2)) click 1
    [ $down = 0 ] || xdotool mousemove --window "$id" $((width - bar / 2)) $((bar + 3)) click 1
    [ $across$down = 00 ] || sleep 0.2 # for the window to be drawn again
}

# Clicks where the design puts the centre of a control, given in twips from the client area's
# top-left corner, on the window of the given title, once it lies still, at the scale that
# window is drawn at; one that scrolls is scrolled back to its top-left corner first.
click() {
    local id scale
    id=$(window "$1")
    wait_for 5 lies_still "$id" || fail "\"$1\" does not lie still"
    scroll_home "$1"
    scale=$(scale_of "$1")
    xdotool mousemove --window "$id" $((($2 + $4 / 2) * scale / 15000)) \
        $((($3 + $5 / 2) * scale / 15000)) click 1
}

# Whether the search's result label, at its place in the design, shows any text.
result_written() {
    local scale
    scroll_home "$main_title"
    scale=$(scale_of "$main_title")
    import -window "$main" -crop "$((4335 * scale / 15000))x$((375 * scale / 15000))+$((\
        7320 * scale / 15000))+$((360 * scale / 15000))" "$shot" 2>>"$log"
    [ "$(convert "$shot" -format '%[fx:minima.r < 0.5]' info:)" = 1 ]
}

# The windows the program shows, in words, and where the pointer is: what a failure to open a
# window tells.
shown_windows() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$pid" "" 2>/dev/null); do
        printf '"%s" %s; ' "$(xdotool getwindowname "$id")" \
            "$(client "$id" | awk '{ print $3 "x" $4 " at " $1 "," $2 }')"
    done
    xdotool getmouselocation | sed 's/^/the pointer at /'
}

# Opens a window by a button of the main window: it must come up active, whole on the primary
# monitor. Usage: open TITLE LEFT TOP WIDTH HEIGHT, the button's place in twips.
open() {
    click "$main_title" "$2" "$3" "$4" "$5"
    wait_for 10 shown "$1" || fail "\"$1\" does not open; shown: $(shown_windows)"
    wait_for 5 active "$(window "$1")" || fail "\"$1\" is not active"
    expect_whole "$1"
}

# Closes a window by its own button: the main window must be active again after it.
close() {
    local title=$1
    click "$@"
    wait_for 5 eval '! shown "$title"' || fail "\"$title\" stays"
    wait_for 5 active "$main" || fail "the main window is not active after \"$title\" closes"
}

# Waits up to $1 seconds, to the hundredth, for the command that follows to succeed.
within() {
    local end
    end=$(awk -v now="$EPOCHREALTIME" -v wait="$1" 'BEGIN { printf "%d", (now + wait) * 100 }')
    shift
    until "$@"; do
        [ "$(awk -v now="$EPOCHREALTIME" 'BEGIN { printf "%d", now * 100 }')" -lt "$end" ] ||
            return 1
        sleep 0.05
    done
}

# Whether every window the program shows lies whole on a monitor.
all_whole() {
    local title
    for title in "$main_title" "Swedens group"; do
        ! shown "$title" || monitor_of "$title" >/dev/null || return 1
    done
}

# Changes the monitors as CHANGE says, with Sweden's group window open.
change_monitors() {
    local gone
    if [[ $change =~ ^-([0-9]+)$ ]]; then
        gone=$(monitors | awk -v n="${BASH_REMATCH[1]}" '{ print $1, $6 }' | sort -n |
            sed -n "${BASH_REMATCH[1]}p")
        [ -n "$gone" ] || fail "there is no monitor ${BASH_REMATCH[1]} to take away"
        # Dragged there by the user first, so that its monitor goes away under it.
        xdotool windowmove "$(window "Swedens group")" $((${gone% *} + 40)) 80
        wait_for 5 eval 'monitor_of "Swedens group" | grep -q " ${gone#* }$"' ||
            fail "Sweden's group window does not lie on ${gone#* } when moved there"
        wait_for 5 lies_still "$(window "Swedens group")"
        echo "Sweden's group window moved onto ${gone#* }, which goes away"
        xrandr --delmonitor "${gone#* }"
    else
        set_resolution "$change"
    fi
    echo "the monitors now: $(every_monitor)"
    within 1 all_whole || {
        sleep 2 # for what comes late, which the failure then tells
        for title in "$main_title" "Swedens group"; do
            monitor_of "$title" >/dev/null ||
                fail "\"$title\" is not whole on a monitor 1 s after the change: with its" \
                    "frame $(framed "$(window "$title")"), 3 s after;" \
                    "the monitors: $(every_monitor)"
        done
        fail "a window was not whole on a monitor 1 s after the change, only later"
    }
    for title in "$main_title" "Swedens group"; do
        wait_for 5 lies_still "$(window "$title")" || fail "\"$title\" does not lie still"
        expect_whole "$title" anywhere
    done
}

set_monitors
echo "the monitors: $(every_monitor)"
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
expect_whole ""
expect_whole "$main_title"
wait_for 8 eval '! shown ""' || fail "the title card stays"
wait_for 5 active "$main" || fail "the main window is not active after the title card"

open "Swedens group" 6720 8520 2775 495 # "Generate the groups"
[ -z "$change" ] || change_monitors
close "Swedens group" 3360 3240 2295 735 # "Show all groups"

result_written && fail "the search's result shows before the search"
xdotool type --delay 50 sweden # into the search box, which has the focus
click "$main_title" 3960 240 3015 495 # "Search for country"
wait_for 5 result_written || fail "the search wrote no result"
echo "the search wrote its result"

open "Knockout matches " 3600 8520 2775 495 # "Knockout matches"
close "Knockout matches " 3960 3000 2775 495 # "Close window"

click "$main_title" 6720 8520 2775 495 # "Exit"
wait_for 10 eval '! kill -0 $pid 2>/dev/null' || fail "the program did not end on Exit"
echo "PASS $circumstances"
