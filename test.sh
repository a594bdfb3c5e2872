#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
#   ./test.sh              the Release build and its tests
#   ./test.sh --sanitize   also the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer,
#                          and the worker-thread tests under ThreadSanitizer
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

sanitize=0
[ "${1:-}" = "--sanitize" ] && sanitize=1

ensure_packages
if ! has_display; then
    say "No display: the window tests run on Qt's offscreen platform."
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

build "$KT_BUILD_DIR" Release
say "Running the tests"
ctest --test-dir "$KT_BUILD_DIR" --output-on-failure -j "$(nproc)"

if [ $sanitize -eq 1 ]; then
    build build-asan RelWithDebInfo -DKT_SANITIZE=address,undefined
    say "Running the tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

    KT_TARGETS="app_tests tools_tests connection_tests commissioning_tests practice_tests tuning_tests" build build-tsan RelWithDebInfo -DKT_SANITIZE=thread
    say "Running the worker-thread tests under ThreadSanitizer"
    TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp" \
        ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" -R 'ThreadedRunner|Worker|PtyServer|ServedUnit|KtSim|Practice\.'
fi
