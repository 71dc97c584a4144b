#!/usr/bin/env python3
"""The functions of tabulo that run from its start until it sits idle, in the
order file that the linker lays them out by (see src/app/CMakeLists.txt).

Starts the program under callgrind, as desktop_figures.py starts it (an
empty school, then a school of 200 classes), until its window is ready and
a few seconds after, and lists every function of the program's own that ran,
by its linker name, in the order of the instructions spent in it.

Usage: startup_order.py --tabulo PATH --tabulo-title TITLE --out FILE
(DISPLAY names an X server with the DAMAGE extension.)
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_figures import Watcher, end, working_folder  # noqa: E402


def functions_run(profile, program):
    """Instructions spent in each function of `program`, from a callgrind
    profile (names and objects are given once, then by number)."""
    objects, functions = {}, {}
    spent = collections.Counter()
    current_object = current_function = None
    call_cost = False
    for line in open(profile, errors="replace"):
        match = re.match(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if match:
            kind, number, name = match.groups()
            names = objects if kind.endswith("ob") else functions
            if name:
                names[number] = name
            if kind == "ob":
                current_object = objects[number]
            elif kind == "fn":
                current_function = functions[number] if current_object == program else None
        elif line.startswith("calls="):
            call_cost = True  # the next cost line is the callee's, not this function's own
        elif re.match(r"^[-+*\d]", line):
            fields = line.split()
            if current_function and not call_cost and len(fields) >= 2:
                spent[current_function] += int(fields[1])
            call_cost = False
    return spent


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tabulo", required=True)
    parser.add_argument("--tabulo-title", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--hold", type=float, default=3.0)
    args = parser.parse_args()
    program = os.path.realpath(args.tabulo)

    spent = collections.Counter()
    watcher = Watcher()
    with tempfile.TemporaryDirectory() as parent:
        for classes in (0, 200):
            profile = os.path.join(parent, f"callgrind.{classes}")
            command = ["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={profile}", program]
            with open(os.path.join(parent, "log"), "w") as log:
                process, _ = watcher.start(command, working_folder(parent, classes), args.tabulo_title, log)
                time.sleep(args.hold)
                end(process)
            spent += functions_run(profile, program)

    with open(args.out, "w") as out:
        for name, _ in spent.most_common():
            out.write(name + "\n")
    print(f"{len(spent)} functions in {args.out}")


if __name__ == "__main__":
    main()
