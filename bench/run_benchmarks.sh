#!/usr/bin/env bash
# Builds the Release programs and benchmarks if needed, runs every benchmark and prints one
# table: measure | figure | target | result. Figures, not a test: the exit status says only
# whether every benchmark ran. About five minutes, most of it real-time exchanges with the
# simulated unit; run it on an otherwise quiet machine.
#   bench/run_benchmarks.sh [--delay-runs N] [--startup-runs N] [--installation-runs N]
#                           [--practice-runs N] [--journal-runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

delay_runs=10 startup_runs=10 installation_runs=5 practice_runs=2 journal_runs=7
while [ $# -gt 0 ]; do
    case "$1" in
        --delay-runs) delay_runs=$2; shift 2 ;;
        --startup-runs) startup_runs=$2; shift 2 ;;
        --installation-runs) installation_runs=$2; shift 2 ;;
        --practice-runs) practice_runs=$2; shift 2 ;;
        --journal-runs) journal_runs=$2; shift 2 ;;
        *) echo "usage: $0 [--delay-runs N] [--startup-runs N] [--installation-runs N] [--practice-runs N] [--journal-runs N]" >&2; exit 2 ;;
    esac
done

ensure_packages python3 time  # time: peak memory of a program on its own
export QT_QPA_PLATFORM=offscreen
KT_TARGETS="TavrinKT kt-journal tuning_db bench_delay bench_protocol bench_window bench_installation minimal_window" \
    build "$KT_BUILD_DIR" Release
bin=$KT_BUILD_DIR/bin
bench=$KT_BUILD_DIR/bench

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
failed=0

# run_benchmark TITLE COMMAND...: shows the command's own lines and keeps its table rows; a
# benchmark that could not run gets a row saying so.
run_benchmark() {
    local title=$1 before status
    shift
    say "$title"
    before=$(wc -l <"$rows")
    set +e
    "$@" 2>&1 | grep -v 'propagateSizeHints' | while IFS= read -r line; do
        if [[ $line == ROW\|* ]]; then echo "${line#ROW|}" >>"$rows"; else echo "    $line"; fi
    done
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ]; then
        failed=1
        [ "$(wc -l <"$rows")" -gt "$before" ] || echo "$title|did not run (exit $status)|-|FAIL" >>"$rows"
    fi
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
run_benchmark "Pause exactness: Delay(n) on the real clock" "$bench/bench_delay" "$delay_runs"
run_benchmark "Protocol floor: channel-page load and a tuning sweep on a pseudo-terminal" \
    "$bench/bench_protocol"
run_benchmark "Window responsiveness: the tuning page in real time" "$bench/bench_window"
run_benchmark "Start-up and memory: TavrinKT against a minimal Qt Widgets program" \
    python3 bench/startup.py "$bin/TavrinKT" "$bench/minimal_window" "$startup_runs"
run_benchmark "Test speed: the whole installation in virtual time" \
    "$bench/bench_installation" "$installation_runs"
run_benchmark "Practice at speed: whole installations under the autopilot at --speed 20" \
    python3 bench/practice_speed.py "$bin/TavrinKT" "$practice_runs" 20
run_benchmark "Journal reading: kt-journal on long journals against an awk pass" \
    python3 bench/journal_speed.py "$bin/kt-journal" "$journal_runs"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?'), load average $load_before at the start, $load_after at the end"
echo
echo "| measure | figure | target | result |"
echo "|---|---|---|---|"
while IFS='|' read -r measure figure target result; do
    echo "| $measure | $figure | $target | $result |"
done <"$rows"
echo
echo "A pseudo-terminal has no baud rate: the protocol-floor figures leave out the line time of the"
echo "bytes themselves (about 2.1 ms a byte at 4800 baud on a real line)."
exit $failed
