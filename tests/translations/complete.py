#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that every translation is complete and current: in each .ts file
# every text has its translation (none unfinished, vanished or obsolete, none
# empty), keeps the placeholders (%1, %2, ...) of its English text, and the
# file holds exactly the texts the sources have now: lupdate, run on a copy
# of it with the sources and options of the update_translations target,
# finds nothing new and drops nothing.
# Usage: complete.py LUPDATE TS_FILE... -- OPTION... -- SOURCE...
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(path):
    """(context, source) -> the message element, for every message of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def problems(path):
    """What is missing or wrong in the translations of one .ts file."""
    found = []
    for (context, source), message in messages(path).items():
        what = f"{path.name}: {context}: {source!r}"
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind is not None:
            found.append(f"{what} is {kind}")
            continue
        forms = translation.findall("numerusform") or [translation]
        for form in forms:
            text = form.text or ""
            if not text.strip():
                found.append(f"{what} has an empty translation")
            elif set(re.findall(r"%\d", text)) != set(re.findall(r"%\d", source)):
                found.append(f"{what} has the placeholders of {text!r}")
    return found


def main(argv):
    lupdate = argv[0]
    rest = argv[1:]
    first = rest.index("--")
    second = rest.index("--", first + 1)
    ts_files = [Path(p) for p in rest[:first]]
    options = rest[first + 1:second]
    sources = rest[second + 1:]
    failures = []
    if not ts_files:
        failures.append("no translation files")
    for ts in ts_files:
        failures += problems(ts)
        with tempfile.TemporaryDirectory() as folder:
            copy = Path(folder) / ts.name
            shutil.copy(ts, copy)
            subprocess.run([lupdate, *options, *sources, "-ts", str(copy)], check=True,
                           stdout=subprocess.DEVNULL)
            before, after = set(messages(ts)), set(messages(copy))
            for context, source in sorted(after - before):
                failures.append(f"{ts.name}: {context}: {source!r} is new in the sources")
            for context, source in sorted(before - after):
                failures.append(f"{ts.name}: {context}: {source!r} is gone from the sources")
    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"{len(ts_files)} translation files checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
