# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the builds for another processor share, with Debian's cross compiler and that processor's
# libraries installed beside the machine's own (dpkg --add-architecture, then qt6-base-dev:ARCH
# ...: scripts/packages.sh, install_cross ARCH). Included by each processor's toolchain file,
# which names the processor, its compiler and CMAKE_LIBRARY_ARCHITECTURE, Debian's folder of its
# libraries (/usr/lib/aarch64-linux-gnu ...): libraries and CMake packages are looked up there
# only; programs (fc-list, help2man) are the machine's own.
set(CMAKE_SYSTEM_NAME Linux)

# Qt's code generators (moc, rcc, uic) run here, so they are the machine's own, from its Qt of the
# same version (dpkg keeps the two alike); Qt finds them through its host installation, here
# /usr/lib/x86_64-linux-gnu/cmake on amd64.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
