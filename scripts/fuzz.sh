#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the fuzz targets with clang into build-fuzz/ and fuzzes the team
# search. Without arguments: the test command's short run, the CTest test of the preset fuzz (a
# fixed seed and a fresh corpus). With arguments, which go to libFuzzer, a longer run that starts
# from the inputs in fuzz/corpus and keeps those it learns in build-fuzz/corpus for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

if [ $# -eq 0 ]; then
    exec cmake --workflow --preset fuzz
fi
configure_and_build fuzz
mkdir -p build-fuzz/corpus
# A failing input is saved in build-fuzz/; build-fuzz/fuzz/teamsearch_fuzzer FILE runs it again.
build-fuzz/fuzz/teamsearch_fuzzer -artifact_prefix=build-fuzz/ "$@" build-fuzz/corpus fuzz/corpus
