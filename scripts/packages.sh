# Installs the Debian packages given as arguments that are not installed yet.
# Sourced by the project's scripts; needs root when something is missing.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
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
# carries in its resources, so it needs no fonts on the machine it runs on, and libxcb1-dev keeps
# the title card off the taskbar.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-liberation2 libxcb1-dev desktop-file-utils)

# What reading the windows from outside, as a screen reader does, needs: a virtual display, a
# session bus with the accessibility bus on it, and Debian's Python bindings to that bus.
ACCESSIBILITY_PACKAGES=(xvfb dbus at-spi2-core python3-pyatspi)

# What running the program under real window managers needs: a virtual display, clicks and
# property reads from outside, a session bus for KWin, and the managers themselves.
WINDOW_MANAGER_PACKAGES=(xvfb xauth x11-utils xdotool dbus openbox kwin-x11 kwin-style-breeze xfwm4)

# What running the program with a real screen reader needs besides: Orca, and xdotool to press
# the keys.
SCREEN_READER_PACKAGES=(orca xdotool)

# What making the Debian package and checking it needs: dpkg-shlibdeps and file for CPack's
# Depends, the package and desktop-entry checkers, and a virtual display with a clicking hand.
PACKAGE_PACKAGES=(dpkg-dev file lintian appstream xvfb xdotool)

# What the fuzz targets need: clang, with libFuzzer and the sanitizers' runtimes.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# Configures and builds with the preset $1 of CMakePresets.json: dev into build/, the others into
# build-<preset>/.
configure_and_build() {
    cmake --preset "$1"
    cmake --build --preset "$1"
}
