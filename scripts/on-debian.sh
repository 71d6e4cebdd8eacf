#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command of the project in a fresh minimal root of another Debian release, as a user of
# that release would run it: root, a bare system, the C locale, nothing installed but what the
# project's own scripts install. The source tree is copied in, without its builds.
# Usage: scripts/on-debian.sh [--keep FOLDER] RELEASE [COMMAND...]
#   RELEASE  a Debian code name: bookworm (12), trixie (13), forky (testing) ...
#   COMMAND  run in the copied tree; default: bash scripts/test.sh
#   --keep FOLDER  makes the root in FOLDER, or takes the one already there, and keeps it with
#            its builds, so that a run by hand need not fetch and build everything again.
# As root, with the network; the root's mounts and processes end with the script.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

keep=
if [ "${1:-}" = --keep ]; then
    keep=${2:?--keep needs a folder}
    shift 2
fi
if [ $# -lt 1 ]; then
    echo "Usage: scripts/on-debian.sh [--keep FOLDER] RELEASE [COMMAND...]" >&2
    exit 2
fi
release=$1
shift
[ $# -gt 0 ] || set -- bash scripts/test.sh
if [ "$(id -u)" -ne 0 ]; then
    echo "on-debian: making and entering a Debian root takes root" >&2
    exit 1
fi

root=${keep:-$(mktemp -d /var/tmp/worldcup-groups-$release.XXXXXX)}
mounts=()
cleanup() {
    local link pid point
    # Whatever the command left running in the root (a display, a bus, a screen reader).
    for link in /proc/[0-9]*/root; do
        [[ $(readlink "$link" 2>/dev/null) == "$root"?(/*) ]] || continue
        pid=${link#/proc/}
        kill -9 "${pid%/root}" 2>/dev/null || true
    done
    for ((point = ${#mounts[@]} - 1; point >= 0; point--)); do
        umount "${mounts[point]}" || umount -l "${mounts[point]}"
    done
    [ -n "$keep" ] || rm -rf --one-file-system "$root"
}
trap cleanup EXIT

[ -e "$root/usr/bin/apt-get" ] || make_root "$release" "$root"
# A moving release's Release file (testing, unstable) is valid for a week only; a mirror that keeps
# a snapshot of it would otherwise leave the root without packages once the week is past.
echo 'Acquire::Check-Valid-Until "false";' > "$root/etc/apt/apt.conf.d/99snapshot-mirror"
cp /etc/resolv.conf "$root/etc/resolv.conf"
for point in proc dev dev/pts; do
    case $point in
        proc) mount -t proc proc "$root/proc" ;;
        *) mount --bind "/$point" "$root/$point" ;;
    esac
    mounts+=("$root/$point")
done

# The tree as a clone has it: its files without the builds made here. A kept root keeps the
# builds made in it.
mkdir -p "$root/src"
find "$root/src" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
tar -C . --exclude='./build*' --exclude=./shots --exclude=./.git -c . | tar -C "$root/src" -x

echo "on-debian: $release: $*"
chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /src && exec "$@"' on-debian "$@"
