#!/usr/bin/env python3
"""A whole practice installation at speed: the real wizard, headless, under the autopilot on
the simulated unit at --speed 20, where a pause of 20 ms is 1 ms of real time.

Counts the averaged amplitude readings taken from fewer than 16 replies ("Only n of 16 ...
readable" in the log) and the sweep positions without a readable reply: each is a reply the
simulated unit's server delivered too late. Also prints the worst lateness of the unit's
bytes past their due time, as the program reports it. Prints benchmark table rows.

usage: practice_speed.py TAVRINKT [RUNS] [SPEED]
"""
import os
import re
import subprocess
import sys
import tempfile
import time


def run_once(wizard, speed):
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        started = time.monotonic()
        result = subprocess.run(
            [wizard, "--simulate", "--autopilot", "--speed", speed, "--simulation-folder", folder],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, timeout=900)
        seconds = time.monotonic() - started
        output = result.stdout.decode("latin-1")
        with open(os.path.join(folder, "log.txt"), encoding="latin-1") as log:
            text = log.read()
    if result.returncode != 0:
        sys.exit(f"the practice installation did not complete:\n{output}")
    few = len(re.findall(r"Only \d+ of 16 RF amplitude replies readable", text))
    none = len(re.findall(r"[Nn]o readable RF amplitude reply", text))
    late = re.search(r"replies at worst (\d+) us late", output)
    return few, none, int(late.group(1)) if late else -1, seconds


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    wizard = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    speed = sys.argv[3] if len(sys.argv) > 3 else "20"
    results = []
    for _ in range(runs):
        few, none, late_us, seconds = run_once(wizard, speed)
        print(f"{few} readings from fewer than 16 replies, {none} positions without a reading, "
              f"worst {late_us} us late, {seconds:.1f} s", flush=True)
        results.append((few, none, late_us, seconds))
    worst_few = max(r[0] for r in results)
    worst_none = max(r[1] for r in results)
    worst_late = max(r[2] for r in results)
    print(f"ROW|practice installation at --speed {speed}: readings short of a reply (worst of {runs})"
          f"|{worst_few} averaged readings short, {worst_none} sweep positions unread; "
          f"unit's replies at worst {worst_late / 1000:.2f} ms late "
          f"({min(r[3] for r in results):.0f}-{max(r[3] for r in results):.0f} s a run)"
          f"|0 short|{'pass' if worst_few == 0 and worst_none == 0 else 'FAIL'}", flush=True)


if __name__ == "__main__":
    main()
