#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds (default 60),
# or only the targets named after the seconds (e.g. 20 fuzz_customer_settings).
# Prints, per target, the executions run and whether a crash was found.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
only=("$@")
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DKT_FUZZ=ON -DKT_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" >/dev/null
printf '%-22s %12s %8s\n' target executions crashes
for target in "$build"/fuzz/fuzz_*; do
    name=$(basename "$target")
    if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $name " ]]; then continue; fi
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    log="$build/$name.log"
    crashes=0
    (cd "$build" && "./fuzz/$name" -max_total_time="$seconds" -artifact_prefix="artifacts-$name-" "corpus/$name" >"$name.log" 2>&1) || crashes=1
    runs=$(grep -Eo 'stat::number_of_executed_units: [0-9]+' "$log" | grep -Eo '[0-9]+' || true)
    [ -n "$runs" ] || runs=$(grep -Eo '#[0-9]+' "$log" | tail -1 | tr -d '#')
    printf '%-22s %12s %8s\n' "$name" "${runs:-?}" "$crashes"
done
