#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the fuzz targets with clang into build-fuzz/ and fuzzes the team
# search, starting from the inputs in fuzz/corpus. Arguments go to libFuzzer, and the inputs it
# learns from are kept in build-fuzz/corpus for the next run. Without arguments: the test
# command's short run, the same inputs every time (a fixed seed and a fresh corpus).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

configure_and_build fuzz
if [ $# -eq 0 ]; then
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
    set -- -seed=1 -runs=50000
else
    corpus=build-fuzz/corpus
    mkdir -p "$corpus"
fi
# A failing input is saved in build-fuzz/; build-fuzz/fuzz/teamsearch_fuzzer FILE runs it again.
build-fuzz/fuzz/teamsearch_fuzzer -artifact_prefix=build-fuzz/ "$@" "$corpus" fuzz/corpus
