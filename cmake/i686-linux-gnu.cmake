# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds for i386 (i686, whose floating point is the x87 unit's) on a Debian amd64 machine
# (debian-cross.cmake).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

# The machine runs i386 programs itself, unless its kernel was built or started without 32-bit
# support, as some virtual machines' are: there they run under qemu-i386, whose x87 unit computes
# in 80 bits as the processor's does.
execute_process(COMMAND /lib/ld-linux.so.2 --help RESULT_VARIABLE runs OUTPUT_QUIET ERROR_QUIET)
if(NOT runs EQUAL 0)
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 CACHE STRING "What runs the programs built here")
endif()
