#!/usr/bin/env python3
"""Every shipped language is complete: the windows' texts read afresh by lupdate are all in its
.ts file, each finished, with every %1 of the source kept, and lrelease reports nothing
unfinished or untranslated. Works on copies: the .ts files in the tree are not touched."""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(\d+|n)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def faults_in(ts_file):
    faults = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            forms = translation.findall("numerusform") or [translation]
            texts = [form.text or "" for form in forms]
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(texts):
                faults.append(f"{where}: unfinished: {source!r}")
                continue
            wanted = [p for p in placeholders(source) if p != "n"]
            for text in texts:
                if [p for p in placeholders(text) if p != "n"] != wanted:
                    faults.append(f"{where}: placeholders {wanted} lost in {text!r} "
                                  f"(source {source!r})")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--sources", required=True, help="file listing the windows' sources")
    parser.add_argument("--lupdate-options", default="", help="the build's, separated by ;")
    parser.add_argument("ts", nargs="+")
    args = parser.parse_args()
    sources = Path(args.sources).read_text().split(";")
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for ts in map(Path, args.ts):
            copy = Path(folder) / ts.name
            shutil.copy(ts, copy)
            options = [o for o in args.lupdate_options.split(";") if o]
            read = subprocess.run([args.lupdate, *options, *sources, "-ts", str(copy)],
                                  capture_output=True, text=True)
            found = re.search(r"\((\d+) new and (\d+) already existing\)", read.stdout)
            if read.returncode != 0 or not found:
                faults.append(f"{ts.name}: lupdate failed: {read.stdout}{read.stderr}")
                continue
            if int(found.group(1)):
                faults.append(f"{ts.name}: {found.group(1)} text(s) of the windows are not in it "
                              "(cmake --build build --target update_translations)")
            faults += [f"{ts.name}: {fault}" for fault in faults_in(copy)]
            made = subprocess.run([args.lrelease, str(copy), "-qm", str(copy.with_suffix(".qm"))],
                                  capture_output=True, text=True)
            report = made.stdout + made.stderr
            unfinished = re.search(r"(\d+) unfinished", report)
            if made.returncode != 0 or (unfinished and int(unfinished.group(1))) or \
                    "untranslated" in report:
                faults.append(f"{ts.name}: lrelease: {report.strip()}")
    for fault in faults:
        print(fault)
    print(f"{len(args.ts)} language(s) checked, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
