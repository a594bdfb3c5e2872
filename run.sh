#!/usr/bin/env bash
# Installs what is missing, builds, and starts the set-up wizard. Arguments are passed on.
#   ./run.sh              the wizard on the real serial ports
#   ./run.sh --simulate   practice on a simulated unit and GPS (no hardware)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages
# Only what the wizard needs to start: the program, its plots module and the tuning database
# (./test.sh builds the rest).
KT_TARGETS="TavrinKT ktcharts tuning_db" build
simulate=0
for arg in "$@"; do [ "$arg" = "--simulate" ] && simulate=1; done
if ! has_display; then
    if [ $simulate -eq 1 ]; then
        say "No display found: playing a whole practice installation headless with the autopilot."
        args=("$@")
        [[ " $* " == *" --autopilot "* ]] || args+=(--autopilot)
        [[ " $* " == *" --speed "* ]] || args+=(--speed 20)
        QT_QPA_PLATFORM=offscreen exec "$KT_BUILD_DIR/bin/TavrinKT" "${args[@]}"
    fi
    say "No display found: the wizard is a desktop program and needs a screen."
    say "Start it from a desktop session (or over ssh -X), or practise headless with ./run.sh --simulate."
    exit 1
fi
say "Starting the wizard: $KT_BUILD_DIR/bin/TavrinKT $*"
exec "$KT_BUILD_DIR/bin/TavrinKT" "$@"
