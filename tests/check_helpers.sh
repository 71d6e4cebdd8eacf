# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the checks that drive the program from outside on a display of their own: each sets
# circumstances, which a failure names ("under openbox"), log, the file its window manager and
# the program write into, and pid, the program's process.

# Ends the check as failed, saying why and what the window manager and the program wrote.
fail() {
    echo "FAIL $circumstances: $*" >&2
    echo "What the window manager and the program wrote:" >&2
    cat "$log" >&2
    exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.2
    done
}

# XWayland drops the first fake input event a session sends it where the compositor emulates no
# input for it (wlroots' labwc and sway): it would be the first click on the program. A move of
# the pointer by a pixel and back goes first; whichever of the two arrives leaves it where it was
# or a pixel off, before there is a window to point at.
prime_fake_input() { xdotool mousemove_relative 1 1 mousemove_relative -- -1 -1; }

# The program's shown window of the given title, in hexadecimal as xprop writes it; empty if none.
window() {
    local id
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -z "$id" ] || printf '0x%x' "$id"
}
shown() { [ -n "$(window "$1")" ]; }

# Where a window lies on the screen, as LEFT,TOP; empty if it is gone.
place() { xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/ *Position: \([-0-9,]*\).*/\1/p'; }

# Whether a window lies still: a window manager may still frame or move a window it has shown and
# activated, and a click meant for one of its buttons would land beside them.
lies_still() {
    local was
    was=$(place "$1")
    sleep 0.3
    [ -n "$was" ] && [ "$(place "$1")" = "$was" ]
}
