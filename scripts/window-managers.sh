#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds into build/ (or, as a CTest test, takes the tree built), and
# runs the program's typical run under the window managers from Debian that MANAGERS lists
# (scripts/packages.sh): openbox, KWin, xfwm4, GNOME's mutter, the tiling i3 and sway and, from
# Debian 13 on, labwc, the Raspberry Pi's desktop; each in a session and on a session bus of its
# own, with real clicks: what each manager makes of the stacking and the activation, and whether
# the figures and the group number move, is read from outside (tests/window_manager_check.sh);
# under i3 and sway, which tile every window, whether each window's scroll bars reach its whole
# design (tests/tiling_check.sh). openbox, xfwm4 and i3 run on a virtual X display; KWin (up to
# 6.3) and mutter also in the Wayland session with XWayland that Plasma and GNOME run by default,
# headless, the program as an X11 client of XWayland; mutter on X11 too, where it still has X11
# (up to 48); labwc and sway in their Wayland sessions with XWayland only, headless.
# Usage: scripts/window-managers.sh [MANAGER...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

managers=("$@")
[ ${#managers[@]} -gt 0 ] || managers=("${MANAGERS[@]}")
packages=("${WINDOW_MANAGER_PACKAGES[@]}")
for manager in "${managers[@]}"; do
    if [ -z "${MANAGER_PACKAGES[$manager]:-}" ]; then
        echo "window-managers: no such manager: $manager (${!MANAGER_PACKAGES[*]})" >&2
        exit 2
    fi
    read -ra manager_packages <<< "${MANAGER_PACKAGES[$manager]}"
    packages+=("${manager_packages[@]}")
done
check_needs "${packages[@]}"
check_build

check=(bash tests/window_manager_check.sh)
tiling_check=(bash tests/tiling_check.sh)
program=$BUILD_TREE/worldcup-groups

# The sessions a manager is checked in, the desktop's default first.
sessions() {
    case $1 in
    kwin)
        # Under the KWin of Debian testing (6.7), XWayland hands xdotool's clicks on to KWin's
        # input emulation, where the pointer does not reach every window: the check clicks under
        # KWin up to Debian 13's 6.3 only.
        local version
        version=$("$(kwin_wayland_path)" --version 2>/dev/null | sed -n 's/^kwin //p')
        if printf '%s\n' "$version" 6.4 | sort -V -C; then
            echo kwin-wayland
        else
            echo "window-managers: kwin $version: on X11 only, the clicks do not reach on Wayland" >&2
        fi
        echo kwin
        ;;
    labwc | sway) echo "$1-wayland" ;; # on Wayland only
    mutter)
        echo mutter-wayland
        if grep -q -- --x11 <<<"$(mutter --help)"; then
            echo mutter
        else
            echo "window-managers: $(mutter --version) has no X11 mode: Wayland only" >&2
        fi
        ;;
    *) echo "$1" ;;
    esac
}

# Where kwin_wayland runs from. It carries the file capability CAP_SYS_RESOURCE, and Linux refuses
# to start it where the machine withholds that capability, as a container may: a copy without it
# runs the same.
kwin_wayland_path() {
    local installed
    installed=$(command -v kwin_wayland)
    if "$installed" --help >/dev/null 2>&1; then
        echo "$installed"
    else
        cp "$installed" "$scratch/kwin_wayland"
        echo "$scratch/kwin_wayland"
    fi
}

# Runs the check as the program of the compositor's Wayland session, which gives it the display
# of its XWayland. The compositor's own messages are shown when the check fails; KWin passes on
# no exit status, so the verdict is the check's last line.
on_wayland() {
    local session=$1 verdict=$scratch/verdict log=$scratch/compositor.log
    rm -f "$verdict"
    case $session in
    mutter-wayland)
        set -- mutter --wayland --headless --virtual-monitor 1280x1024 -- "${check[@]}" "$session" \
            "$program"
        ;;
    kwin-wayland)
        set -- "$(kwin_wayland_path)" --virtual --xwayland --width 1280 --height 1024 \
            --exit-with-session "${check[*]} $session $program"
        ;;
    labwc-wayland)
        # wlroots' headless output of 1280 x 720, drawn by the processor, without input devices.
        set -- env WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
            labwc --session "${check[*]} $session $program"
        ;;
    sway-wayland)
        # The same output; sway ends the session when the check has run. sway refuses to run as
        # root: as root, it runs as the scripts' throwaway user, in a folder of that user's.
        local folder=$scratch/sway
        mkdir -p "$folder"
        printf 'xwayland force\nexec "%s %s %s; swaymsg exit"\n' "${tiling_check[*]}" "$session" \
            "$program" >"$folder/config"
        verdict=$folder/verdict
        set -- env XDG_RUNTIME_DIR="$folder/runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman \
            WLR_LIBINPUT_NO_DEVICES=1 sway -c "$folder/config"
        mkdir -m 700 "$folder/runtime"
        if [ "$(id -u)" -eq 0 ]; then
            if ! id -u "$TEST_USER" >/dev/null 2>&1; then
                add_test_user
                made_user=yes
            fi
            chmod 711 "$scratch"
            chown -R "$TEST_USER:" "$folder"
            set -- runuser -u "$TEST_USER" -- "$@"
        fi
        ;;
    esac
    timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM VERDICT="$verdict" \
        dbus-run-session -- "$@" >"$log" 2>&1 || true
    cat "$verdict" 2>/dev/null || true
    if ! tail -n 1 "$verdict" 2>/dev/null | grep -q '^PASS'; then
        echo "What the compositor wrote:" >&2
        cat "$log" >&2
        return 1
    fi
}

scratch=$(mktemp -d)
made_user=
trap 'rm -rf "$scratch"; [ -z "$made_user" ] || remove_test_user' EXIT
# The compositors' runtime folder, and the folder of X11's sockets, which XWayland needs and only
# an X server that is not rootless makes.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix

for manager in "${managers[@]}"; do
    for session in $(sessions "$manager"); do
        case $session in
        *-wayland) on_wayland "$session" ;;
        i3)
            on_display 1280x1024 timeout 120 dbus-run-session -- "${tiling_check[@]}" "$session" \
                "$program"
            ;;
        *)
            on_display 1280x1024 timeout 120 dbus-run-session -- "${check[@]}" "$session" "$program"
            ;;
        esac
    done
done
