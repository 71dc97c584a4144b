#!/usr/bin/env python3
"""The functions of tabulo that run from its start until it sits idle, in the
order file that the linker lays them out by (see src/app/CMakeLists.txt).

Starts the program under callgrind, as desktop_figures.py starts it (an
empty school, then a school of 200 classes), until its window is ready and
a few seconds after, and lists every function of the program's own that ran,
by its linker name, sorted: where they lie among each other matters little,
and a new list then differs from the old one only by what the start-up runs.

Usage: startup_order.py --tabulo PATH --tabulo-title TITLE --out FILE
(DISPLAY names an X server with the DAMAGE extension.)
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_figures import Watcher, end, working_folder  # noqa: E402


def functions_run(profile, program):
    """The functions of `program` that ran, by linker name, from a callgrind
    profile (names and objects are given once, then by number; a function
    without a symbol shows as its address)."""
    objects, functions = {}, {}
    ran = set()
    current_object = None
    for line in open(profile, errors="replace"):
        match = re.match(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if not match:
            continue
        kind, number, name = match.groups()
        names = objects if kind.endswith("ob") else functions
        if name:
            names[number] = name
        if kind == "ob":
            current_object = objects[number]
        elif kind == "fn" and current_object == program and re.match(r"^[A-Za-z_]", functions[number]):
            ran.add(functions[number])
    return ran


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tabulo", required=True)
    parser.add_argument("--tabulo-title", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--hold", type=float, default=3.0)
    args = parser.parse_args()
    program = os.path.realpath(args.tabulo)

    ran = set()
    watcher = Watcher()
    with tempfile.TemporaryDirectory() as parent:
        for classes in (0, 200):
            profile = os.path.join(parent, f"callgrind.{classes}")
            command = ["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={profile}", program]
            with open(os.path.join(parent, "log"), "w") as log:
                process, _ = watcher.start(command, working_folder(parent, classes), args.tabulo_title, log)
                time.sleep(args.hold)
                end(process)
            ran |= functions_run(profile, program)

    with open(args.out, "w") as out:
        for name in sorted(ran):
            out.write(name + "\n")
    print(f"{len(ran)} functions in {args.out}")


if __name__ == "__main__":
    main()
