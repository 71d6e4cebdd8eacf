#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs the windows' typical run and a short random walk
# under valgrind's memcheck, on Qt's offscreen platform, on a screen the design fits as made: any
# memory error, or any memory definitely lost, fails it, but for the third party's losses named in
# tests/valgrind.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
check_needs "${MEMORY_PACKAGES[@]}"
check_build
# Under memcheck the random walk runs tens of times slower, and at the lowest priority on a busy
# machine slower still: Qt Test's own limit of five minutes a function would end it while CTest's
# fifteen for the check (tests/CMakeLists.txt) still run; fourteen leave CTest's the last word.
QTEST_FUNCTION_TIMEOUT=840000 QT_QPA_PLATFORM=offscreen:configfile=tests/screens/1280x1024.json \
    MONKEY_STEPS=500 valgrind --error-exitcode=1 --leak-check=full \
    --suppressions=tests/valgrind.supp \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite "$BUILD_TREE/tests/tst_monkey"
