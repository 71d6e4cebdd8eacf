# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the project's scripts.

# installed PACKAGE: whether the Debian package is installed.
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# missing_packages PACKAGE...: the packages given that are not installed, one a line.
missing_packages() {
    local package
    for package in "$@"; do
        installed "$package" || echo "$package"
    done
}

# Installs the Debian packages given as arguments that are not installed yet; needs root when
# something is missing.
install_missing() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages, install them as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    # Waits for another install that holds the package lock instead of failing at once.
    apt-get update -q -o DPkg::Lock::Timeout=600
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

# What building the program and its tests needs; fonts-liberation2 gives the fonts the program
# carries in its resources, so it needs no fonts on the machine it runs on, and fontconfig finds
# them; libxcb1-dev keeps the title card off the taskbar; help2man writes draw-odds' manual page.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-liberation2 fontconfig libxcb1-dev
    desktop-file-utils help2man)

# What reading the windows from outside, as a screen reader does, needs: a virtual display, a
# session bus with the accessibility bus on it, and Debian's Python bindings to that bus.
ACCESSIBILITY_PACKAGES=(xvfb dbus at-spi2-core python3-pyatspi)

# What running the program under a real window manager needs: a virtual display, clicks, property
# reads and pictures of the screen from outside, and a session bus for KWin and mutter; then each
# manager, by the name the check gives it, and the packages it comes in: KWin and mutter on X11
# and on Wayland with XWayland; i3 and sway, which tile; from Debian 13 on, the Raspberry Pi's desktop,
# labwc, on Wayland with XWayland, with wtype, which presses labwc's own keys on a virtual
# keyboard. MANAGERS lists the managers of this release in the order they are checked.
WINDOW_MANAGER_PACKAGES=(xvfb xauth x11-utils xdotool imagemagick dbus)
declare -A MANAGER_PACKAGES=([openbox]=openbox [kwin]="kwin-x11 kwin-wayland kwin-style-breeze"
    [xfwm4]=xfwm4 [mutter]="mutter xwayland" [i3]=i3-wm [sway]="sway xwayland")
MANAGERS=(openbox kwin xfwm4 mutter i3 sway)

# What running the program on screens smaller than its design, and on monitors that change, needs:
# a virtual display, openbox, clicks and window reads from outside, xrandr to lay out and change
# the monitors and xrdb to set the desktop's scaling (Xft.dpi), and ImageMagick to see that a
# search wrote its result.
SMALL_SCREEN_PACKAGES=(xvfb xauth x11-utils x11-xserver-utils xdotool openbox imagemagick)

# What running the program on a session with Wayland only needs: Qt's Wayland platform and what
# reading the windows from outside needs; besides, the compositor, by its own name, which runs
# without a screen and without X11: mutter or sway.
WAYLAND_PACKAGES=(qt6-wayland dbus at-spi2-core python3-pyatspi)

# What running the program with a real screen reader needs besides: Orca, and xdotool to press
# the keys.
SCREEN_READER_PACKAGES=(orca xdotool)

# What drawing the windows under the dark colour schemes of qt6ct, the Qt settings tool of desktops
# other than KDE, needs: the tool and a virtual display.
COLOUR_SCHEME_PACKAGES=(qt6ct xvfb xauth)

# What running the windows under valgrind's memcheck needs.
MEMORY_PACKAGES=(valgrind)

# What making the Debian package and checking it needs: dpkg-shlibdeps and file for CPack's
# Depends, the package and desktop-entry checkers, and a virtual display with a clicking hand.
PACKAGE_PACKAGES=(dpkg-dev file lintian appstream xvfb xdotool)

# What building for another processor on this machine and running its tests needs, by Debian's
# name for the processor: Debian's cross compiler and the libraries the program links, built for
# that processor and installed beside this machine's own (Multi-Arch); Qt's code generators (moc,
# rcc, uic) are this machine's own. qemu-user's emulators run a Linux program of another processor
# (qemu-aarch64, qemu-arm): with Debian's C library of that processor in its usual folders, as it
# stands, without a folder of libraries of their own (-L). An amd64 machine runs i386 programs
# itself, or, where its kernel cannot, under qemu-i386 (cmake/i686-linux-gnu.cmake).
declare -A CROSS_PACKAGES=(
    [arm64]="crossbuild-essential-arm64 qt6-base-dev:arm64 libxcb1-dev:arm64"
    [armhf]="crossbuild-essential-armhf qt6-base-dev:armhf libxcb1-dev:armhf"
    [i386]="crossbuild-essential-i386 qt6-base-dev:i386 libxcb1-dev:i386")

# install_cross ARCH: installs CROSS_PACKAGES of the processor given and qemu-user where missing,
# first letting dpkg take packages built for it. apt upgrades this machine's own packages of the
# same name (libc6 ...) to the version it installs for the other processor, and removes nothing.
install_cross() {
    local packages
    if ! dpkg --print-foreign-architectures | grep -qx "$1"; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "Packages for $1 are not enabled: as root, dpkg --add-architecture $1" >&2
            exit 1
        fi
        dpkg --add-architecture "$1"
    fi
    read -ra packages <<< "${CROSS_PACKAGES[$1]}"
    install_missing "${packages[@]}" qemu-user
}

# The release this machine runs, by its code name (bookworm, trixie, forky ...).
RELEASE=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$RELEASE" != bookworm ]; then
    MANAGER_PACKAGES[labwc]="labwc xwayland wtype"
    MANAGERS+=(labwc)
fi

# The widget styles that desktops ask Qt programs for, which the windows must not take: Adwaita,
# which GNOME users install so that Qt programs match; from Debian 13 on, KDE Plasma 6's Breeze and
# its platform theme, the desktop's own choice of style (Debian 12 has only their Qt 5 builds).
STYLE_PACKAGES=(adwaita-qt6)
[ "$RELEASE" = bookworm ] || STYLE_PACKAGES+=(breeze plasma-integration)

# What the format check needs: the release's own clang-format, whichever LLVM it is (14 on
# Debian 12, 19 on 13); .clang-format keeps to the options they all read alike; and reuse, which
# checks that every file says its licence.
FORMAT_PACKAGES=(clang-format reuse)

# What making the source tarball of the last commit needs; in a clone, the package check too asks
# git for that commit's time.
SOURCE_PACKAGES=(git xz-utils)

# What the fuzz targets need: the release's own clang, with libFuzzer and the sanitizers'
# runtimes.
FUZZ_PACKAGES=(clang libclang-rt-dev)

# Everything the checks need, which the test command installs so that none is skipped; debootstrap
# makes the fresh Debian root the package is installed into.
read -ra EVERY_CHECK_PACKAGES <<< "${BUILD_PACKAGES[*]} ${FORMAT_PACKAGES[*]} \
    ${ACCESSIBILITY_PACKAGES[*]} ${SCREEN_READER_PACKAGES[*]} ${WINDOW_MANAGER_PACKAGES[*]} \
    ${MANAGER_PACKAGES[*]} ${SMALL_SCREEN_PACKAGES[*]} ${COLOUR_SCHEME_PACKAGES[*]} \
    ${STYLE_PACKAGES[*]} ${WAYLAND_PACKAGES[*]} sway ${MEMORY_PACKAGES[*]} ${PACKAGE_PACKAGES[*]} \
    ${SOURCE_PACKAGES[*]} ${FUZZ_PACKAGES[*]} debootstrap"

# The throwaway normal user as whom the scripts, run as root, run what contributors and Debian's
# builders run as themselves: it owns no home and no files but the copies it builds in, and
# add_test_user makes it where it is missing, remove_test_user removes it.
TEST_USER=worldcup-groups-test
add_test_user() {
    id -u "$TEST_USER" > /dev/null 2>&1 || useradd --user-group --no-create-home \
        --home-dir /nonexistent --shell /usr/sbin/nologin "$TEST_USER"
}
remove_test_user() { userdel "$TEST_USER"; }

# Configures and builds with the preset $1 of CMakePresets.json: dev into build/, the others into
# build-<preset>/.
configure_and_build() {
    cmake --preset "$1"
    cmake --build --preset "$1"
}

# check_needs PACKAGE...: the first step of a check in scripts/. Run by hand, the check installs
# what is missing. Run as a CTest test, which names the tree it was built in in BUILD_TREE, it
# installs nothing: without one of the packages it says which, also into the file SKIP_NOTE names,
# which CTest prints after the run, and ends with 77, which CTest reports as skipped.
check_needs() {
    if [ -z "${BUILD_TREE:-}" ]; then
        install_missing "${BUILD_PACKAGES[@]}" "$@"
        return
    fi
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] || skip_check "needs ${missing[*]} (apt-get install ${missing[*]})"
}

# skip_check REASON: ends a check that cannot run here, as skipped, and says why.
skip_check() {
    echo "Skipped: $1"
    if [ -n "${SKIP_NOTE:-}" ]; then
        mkdir -p "$(dirname "$SKIP_NOTE")"
        echo "$1" > "$SKIP_NOTE"
    fi
    exit 77
}

# check_build: the tree a check in scripts/ runs, in BUILD_TREE: the one CTest names, or, run by
# hand, the preset dev built into build/.
check_build() {
    [ -n "${BUILD_TREE:-}" ] && return
    configure_and_build dev
    BUILD_TREE=$PWD/build
}

# on_display SCREEN COMMAND...: runs COMMAND on a virtual X display of its own, a screen of
# WIDTHxHEIGHT pixels, outside any Wayland session. The X server keeps running unreset when its last
# client leaves: a busy one still resetting drops the client that connects next (the window
# manager a check starts after reading the screen), which the checks have seen fail.
on_display() {
    local screen=$1
    shift
    env -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$@"
}

# check_screens_case CASE: ends the script, saying how to write one, unless CASE is a layout of
# monitors with a change, as on_screens takes it.
check_screens_case() {
    local size='\*?[0-9]+x[0-9]+'
    if ! [[ $1 =~ ^$size(,$size)*(@[0-9]+)?(:([0-9]+x[0-9]+|-[0-9]+))?$ ]]; then
        echo "A case is monitors WIDTHxHEIGHT,*WIDTHxHEIGHT..., the primary marked by *, with" \
            "@DPI after them, and a change after a colon, WIDTHxHEIGHT or -N: $1" >&2
        exit 2
    fi
}

# on_screens LAYOUT[:CHANGE]: the typical run of the program in BUILD_TREE on the monitors of the
# layout, changed as CHANGE says while Sweden's group window is open (tests/screen_check.sh says
# how both are written), on a virtual display whose framebuffer holds the monitors before and
# after: as wide as the monitors side by side and as high as the highest.
on_screens() {
    local layout=${1%%:*} change= sizes size width=0 height=0
    [[ $1 != *:* ]] || change=${1#*:}
    check_screens_case "$1"
    IFS=, read -ra sizes <<< "${layout%@*}"
    for size in "${sizes[@]}"; do
        size=${size#\*}
        width=$((width + ${size%x*}))
        height=$((height > ${size#*x} ? height : ${size#*x}))
    done
    if [[ $change =~ x ]]; then
        width=$((width > ${change%x*} ? width : ${change%x*}))
        height=$((height > ${change#*x} ? height : ${change#*x}))
    fi
    on_display "${width}x$height" timeout 120 \
        bash tests/screen_check.sh "$BUILD_TREE/worldcup-groups" "$layout" "$change"
}

# make_root RELEASE FOLDER: a fresh minimal Debian of the release given in FOLDER, from the mirror
# this machine uses (root and the network). Debian 12's debootstrap knows the releases after it
# only by the script of unstable, which serves every newer one.
make_root() {
    local release=$1 folder=$2 script mirror
    install_missing debootstrap
    script=/usr/share/debootstrap/scripts/$release
    [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
    mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
        awk -v release="$RELEASE" '$2 == release { print $1; exit }')
    mkdir -p "$folder"
    chmod 755 "$folder" # apt downloads as its own user, who must reach the root's cache
    debootstrap --variant=minbase "$release" "$folder" "${mirror:-http://deb.debian.org/debian/}" \
        "$script"
}
