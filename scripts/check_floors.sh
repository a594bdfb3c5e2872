#!/usr/bin/env bash
# The folders as floors (docs/architecture.md): a file includes from its own floor and below,
# never from above. Prints each include that climbs and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

floor() {
    case "$1" in
        wizard_program/* | tools/*) echo 7 ;;  # programs
        pages/*) echo 6 ;;
        wizard/*) echo 5 ;;                    # the wizard the pages stand in
        frame/*) echo 4 ;;                     # what every window and program stands in
        charts/*) echo 3 ;;
        database/* | sim/* | records/*) echo 2 ;;  # devices and the records they all share
        worker/*) echo 1 ;;                    # the device worker and its wake lock
        link/*) echo 0 ;;                      # ground
        *) echo -1 ;;
    esac
}

climbs=0
while IFS= read -r file; do
    own=$(floor "$file")
    while IFS= read -r included; do
        [ -n "$included" ] || continue
        target=$(floor "$included")
        if [ "$target" -gt "$own" ]; then
            echo "$file includes $included, a floor higher"
            climbs=$((climbs + 1))
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find charts database frame link pages records sim tools wizard wizard_program worker -name '*.h' -o -name '*.cpp' | sort)

if [ "$climbs" -gt 0 ]; then
    echo "$climbs include(s) climb a floor"
    exit 1
fi
echo "No include climbs a floor."
