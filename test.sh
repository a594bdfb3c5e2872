#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
#   ./test.sh              the Release build and its tests, then the whole suite again under
#                          AddressSanitizer and UndefinedBehaviorSanitizer (what CI runs)
#   ./test.sh --quick      the Release build and its tests only
#   ./test.sh --sanitize   also the worker-thread tests under ThreadSanitizer
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

# A few tests run the real programs in real time on pseudo-terminals; on a busy machine one
# may miss its timing, so a failed test gets a second run. A real fault fails both.
retry=(--repeat until-pass:2)

address=1 thread=0
case "${1:-}" in
    --quick) address=0 ;;
    --sanitize) thread=1 ;;
    "") ;;
    *) echo "usage: ./test.sh [--quick | --sanitize]" >&2; exit 2 ;;
esac

ensure_packages
if ! has_display; then
    say "No display: the window tests run on Qt's offscreen platform."
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

build "$KT_BUILD_DIR" Release
say "Running the tests"
ctest --test-dir "$KT_BUILD_DIR" --output-on-failure -j "$(nproc)" "${retry[@]}"

if [ $address -eq 1 ]; then
    build build-asan RelWithDebInfo -DKT_SANITIZE=address,undefined
    say "Running the tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -j "$(nproc)" "${retry[@]}"
fi

if [ $thread -eq 1 ]; then
    KT_TARGETS="app_tests worker_tests tools_tests connection_tests commissioning_tests practice_tests tuning_tests" build build-tsan RelWithDebInfo -DKT_SANITIZE=thread
    say "Running the worker-thread tests under ThreadSanitizer"
    TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp" \
        ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" -R 'ThreadedRunner|Worker|PtyServer|ServedUnit|KtSim|Practice\.'
fi
