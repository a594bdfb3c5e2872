#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each in turn, one process at a time, for the
# given number of seconds (default 60), or only the targets named after the seconds
# (e.g. 20 fuzz_customer_settings). --runs N ends a target after N executions instead, when
# that comes first (the seconds then are its limit). Each target keeps its corpus in
# build-fuzz/corpus/ from run to run. Prints, per target, the executions, the seconds they
# took, executions per second and whether a crash was found (its input is left in
# build-fuzz/artifacts-<target>-*). tests/fuzz/seeds/<target>/ holds ordinary files to start from.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=()
if [ "${1:-}" = "--runs" ]; then
    runs=(-runs="$2")
    shift 2
fi
seconds=${1:-60}
shift || true
only=("$@")
build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DKT_FUZZ=ON -DKT_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build "$build" >/dev/null
# Short allocation stacks and a small quarantine: recording 30 frames for every allocation and
# holding 256 MB of freed memory (fresh pages for every allocation) cost the targets that
# read text half their speed or more; a crash still shows in full where it happened.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=4:quarantine_size_mb=8}
# The longest input a target is given, where libFuzzer's own limit (growing to 4 KB) only slows
# it: a journal's faults show within a few dozen of its lines, and longer inputs took its rate
# from 6 000 to under 3 000 a second.
declare -A max_len=([fuzz_wire_journal]=1024)
printf '%-24s %12s %8s %10s %8s\n' target executions seconds 'exec/s' crashes
for target in "$build"/fuzz/fuzz_*; do
    name=$(basename "$target")
    if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $name " ]]; then continue; fi
    mkdir -p "$build/corpus/$name"
    seeds=()  # ordinary files to start from, read but never written
    [ -d "tests/fuzz/seeds/$name" ] && seeds=("$PWD/tests/fuzz/seeds/$name")
    log="$build/$name.log"
    crashes=0
    started=$(date +%s.%N)
    (cd "$build" && "./fuzz/$name" -max_total_time="$seconds" "${runs[@]}" -print_final_stats=1 \
        ${max_len[$name]:+-max_len=${max_len[$name]}} \
        -artifact_prefix="artifacts-$name-" "corpus/$name" "${seeds[@]}" >"$name.log" 2>&1) || crashes=1
    took=$(echo "$(date +%s.%N) - $started" | bc)
    executions=$(grep -Eo 'stat::number_of_executed_units: [0-9]+' "$log" | grep -Eo '[0-9]+' || true)
    [ -n "$executions" ] || executions=$(grep -Eo '#[0-9]+' "$log" | tail -1 | tr -d '#')
    rate=$(echo "${executions:-0} / $took" | bc)
    printf '%-24s %12s %8.0f %10s %8s\n' "$name" "${executions:-?}" "$took" "$rate" "$crashes"
done
