#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages
build
if ! has_display; then
    say "No display: the window tests run on Qt's offscreen platform."
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
say "Running the tests"
ctest --test-dir "$KT_BUILD_DIR" --output-on-failure -j "$(nproc)"
