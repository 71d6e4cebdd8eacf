# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds for arm64 (aarch64) on a Debian machine of another processor, with Debian's cross
# compiler (crossbuild-essential-arm64) and the arm64 libraries installed beside the machine's own
# (dpkg --add-architecture arm64, then qt6-base-dev:arm64 ...): scripts/packages.sh, install_arm64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Libraries and CMake packages are looked up in Debian's folders for arm64 only
# (/usr/lib/aarch64-linux-gnu); programs (fc-list, help2man) are the machine's own.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Qt's code generators (moc, rcc, uic) run here, so they are the machine's own, from its Qt of the
# same version (dpkg keeps the two alike); Qt finds them through its host installation, here
# /usr/lib/x86_64-linux-gnu/cmake on amd64.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
