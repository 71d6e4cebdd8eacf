# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# draw-odds writes the same CSV for a seed on every processor: for each seed below, the CSV of
# 2000 draws on one thread must have the SHA-256 written beside it, which every build gives alike
# (plain x86-64, x86-64-v3, arm64, armhf and i386). Run by CTest with DRAW_ODDS, the tool, and
# EMULATOR, what runs a cross-built tool on this machine (nothing for a native build).
set(expected_csv_sha256
    1 3656777da2d52d2f7b6a4ac521310f87db20829d7251ad134bcdc972f3a1067e
    7 481913e289026d56918b858542411abd46fd2533a5a6f46e49dad284774bccfb
    32013 9d8fe9a03e0e3e1c02d8bea41a2c43c8162e8c60550a4f8f92d7d27690bad83c)

set(failed FALSE)
while(expected_csv_sha256)
    list(POP_FRONT expected_csv_sha256 seed expected)
    set(command ${EMULATOR} ${DRAW_ODDS} --seed ${seed} --draws 2000 --threads 1 --csv -)
    execute_process(COMMAND ${command} OUTPUT_VARIABLE csv ERROR_VARIABLE report
                    RESULT_VARIABLE status)
    string(SHA256 written "${csv}")
    if(NOT status EQUAL 0)
        message(SEND_ERROR "${command} ended with ${status}:\n${report}")
    elseif(NOT written STREQUAL expected)
        message(SEND_ERROR "${command} wrote a CSV whose SHA-256 is ${written}, not ${expected}")
    else()
        message(STATUS "seed ${seed}: the CSV every build writes")
    endif()
endwhile()
