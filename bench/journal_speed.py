#!/usr/bin/env python3
"""kt-journal on long journals against an awk pass that splits every line.

Builds journals of about 10 MB and 50 MB from the recorded installation and a ktgain run
(many runs one after the other, as a support engineer gets them), then runs, in turn and
RUNS times each, `kt-journal FILE`, `kt-journal --check FILE` and `awk '{n+=NF} END{print n}'
FILE`, their output thrown away. Each run's processor time (user + system) and wall time
come from the finished child's own accounting (wait4); the peak resident memory from
/usr/bin/time, which starts the program from a small process of its own (a child of this
script would count the script's memory from before it started the program). Prints, as
benchmark table rows (ROW|measure|figure|target|result), the median of the pair-by-pair
ratios to awk and kt-journal's peak memory at each size: the memory must not grow with the
journal.

usage: journal_speed.py KT_JOURNAL [RUNS]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOURCES = ["tests/replay/whole-installation.wire.log", "tests/sim/journals/ktgain.wire.log"]
SIZES_MB = [10, 50]
MOST_TIMES_AWK = 3.0
MEMORY_GROWTH_MB = 1.0  # from the smaller journal to the larger, at most


def build_journal(folder, megabytes):
    runs = b"".join(open(os.path.join(ROOT, source), "rb").read() for source in SOURCES)
    path = os.path.join(folder, f"wire-{megabytes}mb.log")
    with open(path, "wb") as journal:
        written = 0
        while written < megabytes * 1000 * 1000:
            journal.write(runs)
            written += len(runs)
    return path


def check_exit(command, code):
    if code not in (0, 1):  # kt-journal --check says 1 when it found something
        sys.exit(f"{' '.join(command)} failed (exit {code})")


def run_once(command):
    """Processor seconds and wall seconds of one run."""
    started = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - started
    check_exit(command, os.waitstatus_to_exitcode(status))
    return usage.ru_utime + usage.ru_stime, wall


def peak_memory_mb(command):
    with tempfile.NamedTemporaryFile("r") as report:
        code = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", report.name] + command,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check_exit(command, code)
        return int(report.read().split()[-1]) / 1024


def row(measure, figure, target, result):
    print(f"ROW|{measure}|{figure}|{target}|{result}", flush=True)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    kt_journal = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    awk = shutil.which("awk")
    awk_name = os.path.basename(os.path.realpath(awk))
    folder = tempfile.mkdtemp(prefix="journal-speed-")
    try:
        peaks = {}
        for megabytes in SIZES_MB:
            path = build_journal(folder, megabytes)
            commands = {
                "print": [kt_journal, path],
                "check": [kt_journal, "--check", path],
                "awk": [awk, "{n+=NF} END{print n}", path],
            }
            for command in commands.values():
                run_once(command)  # warms the page cache
            figures = {name: [] for name in commands}
            for _ in range(runs):
                for name, command in commands.items():
                    figures[name].append(run_once(command))
            for mode in ("print", "check"):
                cpu = statistics.median(a[0] / b[0] for a, b in zip(figures[mode], figures["awk"]))
                wall = statistics.median(a[1] / b[1] for a, b in zip(figures[mode], figures["awk"]))
                seconds = statistics.median(f[0] for f in figures[mode])
                awk_seconds = statistics.median(f[0] for f in figures["awk"])
                peak = peak_memory_mb(commands[mode])
                peaks.setdefault(mode, []).append(peak)
                option = "" if mode == "print" else " --check"
                row(f"kt-journal{option}, {megabytes} MB journal, against {awk_name} splitting "
                    f"every line (median of {runs}, in turn)",
                    f"processor time {cpu:.2f}x ({seconds:.3f} s vs {awk_seconds:.3f} s), "
                    f"wall {wall:.2f}x; peak memory {peak:.1f} MB",
                    f"<= {MOST_TIMES_AWK:g}x", "pass" if cpu <= MOST_TIMES_AWK else "FAIL")
        for mode, (small, large) in peaks.items():
            option = "" if mode == "print" else " --check"
            row(f"kt-journal{option}: peak memory, {SIZES_MB[0]} MB against {SIZES_MB[1]} MB "
                "journal", f"{small:.1f} MB, {large:.1f} MB",
                f"grows <= {MEMORY_GROWTH_MB:g} MB",
                "pass" if large - small <= MEMORY_GROWTH_MB else "FAIL")
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
