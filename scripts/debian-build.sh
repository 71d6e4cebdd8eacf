#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program from a source tarball and runs every test of it as Debian's builders build a
# package: as a normal user, without the network, with HOME pointing nowhere, with the compiler
# flags of dpkg-buildflags and debhelper's build type None, and plain ctest on two processors.
# Every check whose packages are installed must pass; every other is skipped and says which it
# needs. As root (scripts/package.sh --source runs it so, in a fresh root of this release) it
# installs what builders have, build-essential, and the build packages, and builds as a throwaway
# user it then removes; as a normal user it builds as that user, in a namespace without network.
# Usage: scripts/debian-build.sh TARBALL
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
tarball=$(realpath "${1:?Usage: scripts/debian-build.sh TARBALL}")

folder=$(mktemp -d)
builder_name=$(id -un)
trap 'rm -rf "$folder"' EXIT
if [ "$(id -u)" -eq 0 ]; then
    install_missing build-essential "${BUILD_PACKAGES[@]}"
    add_test_user
    trap 'rm -rf "$folder"; remove_test_user' EXIT
    chown "$TEST_USER:" "$folder"
    builder=(unshare --net runuser -u "$TEST_USER" --)
    builder_name=$TEST_USER
elif unshare --map-current-user --net true 2> /dev/null; then
    builder=(unshare --map-current-user --net)
else
    echo "debian-build: this kernel lets no normal user make a namespace without the network:" \
        "the build has the network" >&2
    builder=()
fi

"${builder[@]}" env -i PATH="$PATH" HOME=/nonexistent bash -c '
    set -euo pipefail
    cd "$1"
    tar -xf "$2"
    cd ./*/
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
    export CXXFLAGS LDFLAGS
    cmake -S . -B obj -G Ninja -D CMAKE_BUILD_TYPE=None -D CMAKE_INSTALL_PREFIX=/usr
    cmake --build obj
    cd obj
    ctest -j2 --output-on-failure' debian-build "$folder" "$tarball"
echo "debian-build: $(basename "$tarball"), built and tested by $builder_name as a builder does, passes"
