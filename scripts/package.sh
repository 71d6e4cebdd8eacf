#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, makes the Debian package with CPack in build-release/ (a Release build
# with Debian's own compiler flags) and checks it: its files and fields, its menu and
# software-centre entries, lintian, and the program in it, unpacked into a scratch folder, which
# must start on a virtual display, show its main window, draw, and end by its Exit button. It
# then makes the package again from a copy of the tree in another folder, at another time, in
# another time zone: the two packages must be the same to the byte, or it fails naming the files
# that differ.
#
# With --clean-root (as root, with the network; about a minute more) it then proves that
# Depends is complete: it makes a fresh minimal root of this machine's Debian release with
# debootstrap, installs the package there with apt, which brings only what the package depends
# on, and runs the same start, draw and Exit there, on a virtual display of this machine.
#
# With --source it makes the source tarball of the last commit instead, with its SHA-256,
# build-release/worldcup-groups-VERSION.tar.xz and .sha256, and builds and tests it as Debian's
# builders do (scripts/debian-build.sh): as root in a fresh root of this machine's release with
# nothing but the build packages, where the checks that need more say so and are skipped (root and
# the network, a few minutes more); as a normal user here, where every check runs.
#
# With --arch arm64, armhf or i386 it cross-builds the package for that processor instead, into
# build-release-ARCH/, with Debian's cross compiler and that processor's libraries (installed when
# missing), and runs the program in it under qemu-user (i386 where this machine cannot itself).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
fail() {
    echo "package: $*" >&2
    exit 1
}

clean_root=false
source=false
arch=$(dpkg --print-architecture)
case "${1:-} ${2:-}" in
    "--clean-root ") clean_root=true ;;
    "--source ") source=true ;;
    "--arch arm64" | "--arch armhf" | "--arch i386") arch=$2 ;;
    " ") ;;
    *)
        echo "Usage: scripts/package.sh [--clean-root | --source | --arch arm64|armhf|i386]" >&2
        exit 2
        ;;
esac
if $source; then
    check_needs "${SOURCE_PACKAGES[@]}"
else
    check_needs "${PACKAGE_PACKAGES[@]}"
    # In a clone, the time of the last commit, below, is git's.
    [ ! -e .git ] || check_needs git
fi
# A package for another processor is cross-built, and its program run by the emulator its build
# names (the preset's, or the toolchain file's), if any.
preset=release
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
    install_cross "$arch"
    preset=release-$arch
fi
if $clean_root; then
    [ "$(id -u)" -eq 0 ] || fail "--clean-root makes a Debian root with debootstrap: run it as root"
    check_needs debootstrap
fi

# The newest release in the release notes: its version and date.
newest_release() { cmake -P packaging/news.cmake; }
# The time every file of the package and the tarball carries, and the date of draw-odds' manual
# page: the time of the last commit; in a source tarball, which has no git, the same time kept in
# its file source-date-epoch; in a copy of the tree with neither, the newest release's date.
source_date_epoch() {
    if [ -e .git ]; then
        git log -1 --format=%ct
    elif [ -e source-date-epoch ]; then
        cat source-date-epoch
    else
        local release
        release=$(newest_release)
        date -u -d "${release#* }" +%s
    fi
}
# The same bytes whoever makes them: the files' times, the modes of the folders CPack makes, and
# the tools' messages and sort orders.
SOURCE_DATE_EPOCH=$(source_date_epoch)
export SOURCE_DATE_EPOCH LC_ALL=C.UTF-8
umask 022

dir=build-$preset
scratch=$(mktemp -d)
shopt -s nullglob
cleanup() {
    if [ -n "${making_root:-}" ]; then
        kill -- -"$making_root" 2>/dev/null || true
        wait "$making_root" 2>/dev/null || true
    fi
    if [ -n "${root:-}" ]; then
        rm -rf --one-file-system "$root"
    fi
    [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

if $source; then
    [ -e .git ] || fail "--source packs the last commit of a git clone, and this tree has none"
    release=$(newest_release)
    name=worldcup-groups-${release% *}
    # The committed files only, without .git, builds or untracked files, and the time of the
    # commit for a build of the tarball; packed in name order, with the commit's time, root as
    # owner and the modes git gives, and compressed on one thread, which splits the stream alike
    # on every machine.
    mkdir "$scratch/tree"
    git archive --prefix="$name/" HEAD | tar -C "$scratch/tree" -x
    echo "$SOURCE_DATE_EPOCH" > "$scratch/tree/$name/source-date-epoch"
    mkdir -p "$dir"
    tar -C "$scratch/tree" --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 \
        --group=0 --numeric-owner --mode=u+rw,go=rX -c "$name" |
        xz -6 --threads=1 > "$dir/$name.tar.xz"
    (cd "$dir" && sha256sum "$name.tar.xz" > "$name.tar.xz.sha256")
    echo "package: made $dir/$name.tar.xz and $name.tar.xz.sha256"
    if [ "$(id -u)" -ne 0 ]; then
        bash scripts/debian-build.sh "$dir/$name.tar.xz"
        exit 0
    fi
    root=$(mktemp -d /var/tmp/worldcup-groups-builder.XXXXXX)
    make_root "$RELEASE" "$root" > "$scratch/root.log" 2>&1 || {
        cat "$scratch/root.log" >&2
        fail "debootstrap could not make a fresh root of $RELEASE"
    }
    cp "$dir/$name.tar.xz" "$root/"
    bash scripts/on-debian.sh --keep "$root" "$RELEASE" bash scripts/debian-build.sh "/$name.tar.xz"
    exit 0
fi

# make_package TREE: makes the package in the tree's $dir, a Release build with Debian's own
# compiler flags for the processor the package is for (which CMake takes from the environment when
# it configures afresh; dpkg-shlibdeps too finds the libraries of that processor), and prints its
# path. The flags map the tree's folder to ".", so that no path of the build is left in the
# programs.
make_package() {
    (
        cd "$1"
        export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=+all" DEB_HOST_ARCH=$arch
        CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
        LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
        export CXXFLAGS LDFLAGS
        cmake --preset "$preset" --fresh
        # Only the installed programs are built: the preset keeps cpack from building every test.
        cmake --build --preset "$preset" --target worldcup-groups draw-odds draw-odds-manual
        rm -f "$dir"/*.deb
        cd "$dir" && cpack -G DEB -D CPACK_DEBIAN_PACKAGE_ARCHITECTURE="$arch"
    ) >&2
    local debs=("$1/$dir"/*.deb)
    [ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
    echo "${debs[0]}"
}
# The fresh root is fetched and unpacked while the package builds, which leaves the network and
# the disk mostly free; in a session of its own, so that a failure ends debootstrap with it.
if $clean_root; then
    root=$(mktemp -d /var/tmp/worldcup-groups-root.XXXXXX)
    setsid bash -c 'source scripts/packages.sh && make_root "$@"' make_root "$RELEASE" "$root" \
        > "$scratch/root.log" 2>&1 &
    making_root=$!
fi
deb=$(make_package .)
deb=${deb#./}
read -ra run <<< "$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$dir/CMakeCache.txt")"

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
[ "$(field Architecture)" = "$arch" ] ||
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
grep -qF "The newest release is ${version%-*} ([release notes](NEWS.md))" README.md ||
    fail "README.md does not name ${version%-*} as the newest release, with a link to NEWS.md"
desktop-file-validate "$unpacked/share/applications/$id.desktop"
# Every warning fails but one: the package is not in Debian, so its first entry closes no bug
# asking for it there.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb"

# A virtual display of its own for each start of the program, gone with it; the X server picks
# its own number, free of races with others, and does not reset between clients (on_display says
# why). It takes any local client, also one in a chroot, which reaches it by its socket.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$scratch/display" \
        2> /dev/null &
    xvfb=$!
    for _ in {1..100}; do
        [[ $(cat "$scratch/display") == *$'\n' ]] && break
        kill -0 "$xvfb" || fail "Xvfb did not start"
        sleep 0.1
    done
    DISPLAY=:$(tr -d '\n' < "$scratch/display")
    export DISPLAY
}
stop_display() {
    kill "$xvfb"
    wait "$xvfb" || true
    xvfb=
}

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
    start_display
    QT_QPA_PLATFORM=xcb "$@" &
    local program=$! status=0 main
    retry 100 xdotool search --onlyvisible --name '^The 62 world cup qualified groups$' || {
        kill -0 "$xvfb" 2> /dev/null || fail "$* shows no main window: $DISPLAY's X server ended"
        fail "$* shows no main window on $DISPLAY"
    }
    main=$(xdotool search --onlyvisible --name '^The 62 world cup qualified groups$' | head -1)
    retry 100 one_window_of "$program" || fail "the title card stays open"
    xdotool mousemove --window "$main" 540 584 click 1
    retry 50 xdotool search --onlyvisible --name '^Swedens group$' ||
        fail "the draw shows no Sweden's group"
    xdotool mousemove --window "$main" 540 584 click 1
    retry 50 ended "$program" || fail "Exit does not end the program"
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "$* ended with status $status"
    stop_display
    echo "package: $* showed its main window, drew and ended by Exit"
}
start_draw_and_exit "${run[@]}" "$unpacked/bin/worldcup-groups"

# The package again, from a copy of the tree in another folder, deeper, later, in another time
# zone. Where the two differ, the files that differ are named: the packages' own members, the
# files in them, or only the times, modes or owners they are listed with.
mkdir -p "$scratch/elsewhere/tree"
tar -C . --exclude='./build*' --exclude=./.git -c . | tar -C "$scratch/elsewhere/tree" -x
again=$(TZ=Pacific/Kiritimati make_package "$scratch/elsewhere/tree")
if ! cmp "$deb" "$again"; then
    cp "$again" "$dir/built-again.deb"
    dpkg-deb -R "$deb" "$scratch/first"
    dpkg-deb -R "$again" "$scratch/again"
    diff <(ar tv "$deb") <(ar tv "$again") || true
    diff -rq "$scratch/first" "$scratch/again" || true
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$again") || true
    fail "two builds of the same tree differ: $deb and $dir/built-again.deb (diffoscope tells how)"
fi
echo "package: built again in another folder, $deb is the same to the byte"

$clean_root || exit 0
wait "$making_root" || {
    cat "$scratch/root.log" >&2
    fail "debootstrap could not make a fresh root of $RELEASE"
}
making_root=
cp "$deb" "$root/tmp/"
chroot "$root" apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 \
    "/tmp/$(basename "$deb")"
start_draw_and_exit chroot "$root" /usr/bin/worldcup-groups
