# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built program into a fresh prefix and checks what the desktop looks for there: the
# program in bin, its menu entry in share/applications and its software-centre entry in
# share/metainfo, both named by the program's id, and the globe as its icon in both sizes.
# Usage: cmake -D BUILD_DIR=... -D PREFIX=... -D APP_ID=... -D DESKTOP_FILE_VALIDATE=...
#        -P install_check.cmake

set(name worldcup-groups)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/${name}")
set(entry "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
    message(FATAL_ERROR "The program is not installed as ${program}")
endif()
execute_process(COMMAND test -x "${program}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} is not executable")
endif()

foreach(size IN ITEMS 16 32)
    set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${name}.png")
    if(NOT EXISTS "${icon}")
        message(FATAL_ERROR "The icon is not installed as ${icon}")
    endif()
    # A PNG's width and height stand as 32-bit numbers at bytes 16 to 23.
    file(READ "${icon}" header OFFSET 16 LIMIT 8 HEX)
    math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "00000000" side "${side}")
    string(LENGTH "${side}" length)
    math(EXPR start "${length} - 8")
    string(SUBSTRING "${side}" ${start} 8 side)
    if(NOT header STREQUAL "${side}${side}")
        message(FATAL_ERROR "${icon} is not ${size} by ${size} pixels: ${header}")
    endif()
endforeach()

if(NOT EXISTS "${entry}")
    message(FATAL_ERROR "The menu entry is not installed as ${entry}")
endif()
if(NOT EXISTS "${metainfo}")
    message(FATAL_ERROR "The software-centre entry is not installed as ${metainfo}")
endif()
if(NOT DESKTOP_FILE_VALIDATE)
    message(FATAL_ERROR "desktop-file-validate is missing: apt-get install desktop-file-utils")
endif()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects ${entry}")
endif()
# The entry starts the installed program and shows the installed icon.
file(STRINGS "${entry}" lines REGEX "^(Exec|Icon)=")
if(NOT lines STREQUAL "Icon=${name};Exec=${name}")
    message(FATAL_ERROR "The menu entry's Exec and Icon do not name ${name}: ${lines}")
endif()
message(STATUS "Installed into ${PREFIX}: bin/${name}, ${APP_ID}.desktop and .metainfo.xml, "
               "its icon in 16 and 32 pixels")
