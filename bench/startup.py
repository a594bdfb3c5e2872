#!/usr/bin/env python3
"""Start-up time and peak memory of TavrinKT against a minimal Qt Widgets program.

Each program is started RUNS times, in turn, on Qt's offscreen platform. The start-up
time runs from the moment the process is spawned to the moment it prints
"first window shown"; the peak memory is the finished child's ru_maxrss. Prints the
medians and their ratios as benchmark table rows (ROW|measure|figure|target|result), and
for context the same against the minimal program showing a one-line label: an empty window
draws no text, so it never starts the font system that every window with text needs.

usage: startup.py TAVRINKT MINIMAL_WINDOW [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time

MARKER = b"first window shown"


def start_once(command, env):
    """Seconds to the first window, and peak resident memory in KB."""
    started = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    shown = None
    for line in child.stdout:
        if line.strip() == MARKER and shown is None:
            shown = time.monotonic() - started
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if shown is None or child.returncode != 0:
        sys.exit(f"{command[0]} did not show its first window (exit {child.returncode})")
    return shown, usage.ru_maxrss


def row(measure, figure, target, result):
    print(f"ROW|{measure}|{figure}|{target}|{result}", flush=True)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    wizard, minimal = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    programs = {
        "TavrinKT": [wizard, "--exit-after-first-window"],
        "minimal": [minimal],
        "label": [minimal, "--label"],
    }
    times = {name: [] for name in programs}
    peaks = {name: [] for name in programs}
    for _ in range(runs):
        for name, command in programs.items():
            seconds, peak = start_once(command, env)
            times[name].append(seconds * 1000)
            peaks[name].append(peak / 1024)
    t = {name: statistics.median(v) for name, v in times.items()}
    m = {name: statistics.median(v) for name, v in peaks.items()}
    time_ratio = t["TavrinKT"] / t["minimal"]
    memory_ratio = m["TavrinKT"] / m["minimal"]
    row("start-up: process start to first window, TavrinKT vs minimal Qt Widgets program",
        f"{t['TavrinKT']:.0f} ms vs {t['minimal']:.0f} ms (median of {runs}; "
        f"TavrinKT {min(times['TavrinKT']):.0f}-{max(times['TavrinKT']):.0f} ms)",
        "<= 1.2x", f"{time_ratio:.2f}x {'pass' if time_ratio <= 1.2 else 'FAIL'}")
    row("memory: peak RSS, TavrinKT vs minimal Qt Widgets program",
        f"{m['TavrinKT']:.1f} MB vs {m['minimal']:.1f} MB (median of {runs})",
        "<= 1.25x", f"{memory_ratio:.2f}x {'pass' if memory_ratio <= 1.25 else 'FAIL'}")
    row("context: TavrinKT vs the minimal program showing a one-line label",
        f"start-up {t['TavrinKT']:.0f} ms vs {t['label']:.0f} ms, "
        f"peak RSS {m['TavrinKT']:.1f} MB vs {m['label']:.1f} MB",
        "-", f"{t['TavrinKT'] / t['label']:.2f}x, {m['TavrinKT'] / m['label']:.2f}x")


if __name__ == "__main__":
    main()
