#!/usr/bin/env bash
# Installs what is missing, builds, and starts the set-up wizard. Arguments are passed on.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages
build
if ! has_display; then
    say "No display found: the wizard is a desktop program and needs a screen."
    say "Start it from a desktop session (or over ssh -X)."
    exit 1
fi
say "Starting the wizard: $KT_BUILD_DIR/bin/TavrinKT $*"
exec "$KT_BUILD_DIR/bin/TavrinKT" "$@"
