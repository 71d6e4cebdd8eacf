#!/usr/bin/env bash
# Installs what is missing, checks the format, builds, and runs every check: the names a screen
# reader speaks, read from outside; the team search fuzzed; the windows under valgrind; then the
# whole suite, plain and again under ASan and UBSan; the Debian package, also installed into a
# fresh Debian root; and the draws that run on several threads under TSan.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${BUILD_PACKAGES[@]}" clang-format-14

# Every C++ file is formatted as .clang-format says; clang-format-14 -i FILE mends one that is not.
find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format-14 --dry-run --Werror

configure_and_build build -DCMAKE_BUILD_TYPE=Debug
bash scripts/accessibility.sh build
bash scripts/fuzz.sh
bash scripts/valgrind.sh

ctest --test-dir build --output-on-failure
bash scripts/package.sh --clean-root

configure_and_build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure

# Only the draws run on more than one thread: the engine's own tests and the simulation's.
cmake -S . -B build-tsan -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=Debug \
    -DSANITIZE_THREADS=ON
cmake --build build-tsan --target tst_groupdraw tst_oddssimulation
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" \
    ctest --test-dir build-tsan -R '^(tst_groupdraw|tst_oddssimulation)$' --output-on-failure
