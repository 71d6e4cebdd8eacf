#!/usr/bin/env bash
# Installs what is missing, makes the Debian package with CPack in build-release/ (a Release build
# with Debian's own compiler flags) and checks it: its files and fields, its menu and
# software-centre entries, lintian, and the program in it, unpacked into a scratch folder, which
# must start on a virtual display, show its main window, draw, and end by its Exit button.
#
# With --clean-root (as root, with the network; about three minutes more) it then proves that
# Depends is complete: it makes a fresh minimal root of this machine's Debian release with
# debootstrap, installs the package there with apt, which brings only what the package depends
# on, and runs the same start, draw and Exit there, on a virtual display of this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
fail() {
    echo "package: $*" >&2
    exit 1
}

clean_root=false
case "${1:-}" in
    --clean-root) clean_root=true ;;
    "") ;;
    *)
        echo "Usage: scripts/package.sh [--clean-root]" >&2
        exit 2
        ;;
esac
check_needs "${PACKAGE_PACKAGES[@]}"
if $clean_root; then
    [ "$(id -u)" -eq 0 ] || fail "--clean-root makes a Debian root with debootstrap: run it as root"
    check_needs debootstrap
fi

dir=build-release
# Debian's own compiler flags, which CMake takes from the environment when it configures afresh.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
cmake --preset release --fresh
# Only the installed programs are built: the preset keeps cpack from building every test first.
cmake --build --preset release --target worldcup-groups draw-odds draw-odds-manual
shopt -s nullglob
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB)
debs=("$dir"/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}

scratch=$(mktemp -d)
cleanup() {
    if [ -n "${root:-}" ]; then
        rm -rf --one-file-system "$root"
    fi
    [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# The files: the two programs and their manual pages, the menu and software-centre entries named
# by the program's id, the icon in two sizes, and the licence and changelog Debian wants; nothing
# else.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort > "$scratch/files"
listed=$(grep '^\./usr/share/metainfo/' "$scratch/files") || fail "no metainfo file"
id=$(basename "$listed" .metainfo.xml)
diff -u - "$scratch/files" <<EOF || fail "the package holds other files than these"
./usr/bin/draw-odds
./usr/bin/worldcup-groups
./usr/share/applications/$id.desktop
./usr/share/doc/worldcup-groups/changelog.Debian.gz
./usr/share/doc/worldcup-groups/copyright
./usr/share/icons/hicolor/16x16/apps/worldcup-groups.png
./usr/share/icons/hicolor/32x32/apps/worldcup-groups.png
./usr/share/man/man1/draw-odds.1.gz
./usr/share/man/man1/worldcup-groups.1.gz
./usr/share/metainfo/$id.metainfo.xml
EOF
[[ $id =~ ^[a-z][a-z0-9]*(\.[A-Za-z0-9_]+){2,}$ ]] || fail "the id is not in reverse-DNS form: $id"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = worldcup-groups ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture: $(field Architecture)"
[ "$(field Section)" = x11 ] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
# Depends names the Qt libraries the programs link, found by dpkg-shlibdeps, and no font package.
# From Debian 13 on, libraries built for 64-bit time carry a t64 in their names: libqt6core6t64.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", ${depends//t64 (/ (}," == *", $library ("* ]] || fail "Depends lacks $library: $depends"
done
[[ $depends != *fonts-* ]] || fail "Depends names a font package: $depends"
# Wayland's platform plugin, which Qt loads only on a session without X11.
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"

dpkg -x "$deb" "$scratch/unpacked"
unpacked=$scratch/unpacked/usr
version=$(field Version)
zcat "$unpacked/share/doc/worldcup-groups/changelog.Debian.gz" | head -1 | grep -qF "($version)" ||
    fail "the changelog's newest entry is not version $version"
metainfo=$unpacked/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -qF "<release version=\"${version%-*}\"" "$metainfo" ||
    fail "the metainfo has no release ${version%-*}"
desktop-file-validate "$unpacked/share/applications/$id.desktop"
# Every warning fails but one: the package is not in Debian, so its first entry closes no bug
# asking for it there.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb"

# A virtual display for the program; the X server picks its own number, free of races with
# others. It takes any local client, also one in a chroot, which reaches it by its socket.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$scratch/display" 2> /dev/null &
xvfb=$!
for _ in {1..100}; do
    [[ $(cat "$scratch/display") == *$'\n' ]] && break
    kill -0 "$xvfb" || fail "Xvfb did not start"
    sleep 0.1
done
DISPLAY=:$(tr -d '\n' < "$scratch/display")
export DISPLAY

retry() { # retry TRIES COMMAND...: runs COMMAND until it succeeds, five times a second
    local tries=$1
    shift
    until "$@" > /dev/null 2>&1; do
        ((--tries)) || return 1
        sleep 0.2
    done
}
visible_windows_of() { xdotool search --onlyvisible --pid "$1" | wc -l; }
one_window_of() { [ "$(visible_windows_of "$1")" -eq 1 ]; }
ended() { ! kill -0 "$1"; }

# Starts the program with the command given, waits for its main window, then clicks the draw
# button and, once Sweden's group window is up, Exit in the same place; the program must end
# with status 0. The button stands at twips (6720, 8520), 2775 by 495, in the main window: its
# middle is pixel (540, 584).
start_draw_and_exit() {
    QT_QPA_PLATFORM=xcb "$@" &
    local program=$! status=0 main
    retry 100 xdotool search --onlyvisible --name '^The 62 world cup qualified groups$' ||
        fail "$* shows no main window"
    main=$(xdotool search --onlyvisible --name '^The 62 world cup qualified groups$' | head -1)
    retry 100 one_window_of "$program" || fail "the title card stays open"
    xdotool mousemove --window "$main" 540 584 click 1
    retry 50 xdotool search --onlyvisible --name '^Swedens group$' ||
        fail "the draw shows no Sweden's group"
    xdotool mousemove --window "$main" 540 584 click 1
    retry 50 ended "$program" || fail "Exit does not end the program"
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "$* ended with status $status"
    echo "package: $* showed its main window, drew and ended by Exit"
}
start_draw_and_exit "$unpacked/bin/worldcup-groups"

$clean_root || exit 0
root=$(mktemp -d /var/tmp/worldcup-groups-root.XXXXXX)
make_root "$RELEASE" "$root"
cp "$deb" "$root/tmp/"
chroot "$root" apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 \
    "/tmp/$(basename "$deb")"
start_draw_and_exit chroot "$root" /usr/bin/worldcup-groups
