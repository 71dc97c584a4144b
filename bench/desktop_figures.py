#!/usr/bin/env python3
"""Start-up time, peak memory and idle CPU of a desktop program under X.

Start-up is timed from just before the process is spawned to the moment its
main window is shown and ready for input, read from the X server's own
events rather than by polling:
  1. MapNotify of the top-level window with the given title (the watcher
     listens to the root window's substructure);
  2. the first DAMAGE event inside that window after the map: the program's
     first frame is on the screen (Qt paints only from its running event loop);
  3. the answer to a _NET_WM_PING sent to the window right after that frame:
     the event loop has taken an event from the server and handled it, so
     input is being processed. Its arrival is the start-up time.
Nothing is subtracted. The same watcher and environment serve every program;
each starts once unmeasured first (disk and font caches), then the programs
take turns, round after round, each in a fresh working folder with Admini,
PLAN and FONT. Tabulo's figures are also given as ratios to the floor's of
the same round, whose median and spread (quartiles, least and most) do not
depend on how the machine's load drifts across the rounds.
Tabulo starts twice a round: with an empty PLAN, and with a school of 200
classes in PLAN ("tabulo_200"), whose reading the first frame must not wait
for.

Peak memory is VmHWM from /proc/<pid>/status, read --hold seconds (2) after
the start-up, just before the program is ended. Idle CPU is utime + stime
from /proc/<pid>/stat over --idle-seconds, from one second after start-up on,
in percent of one core.

Usage: desktop_figures.py --tabulo PATH --tabulo-title TITLE --floor PATH
                          [--runs N] [--idle-runs N] [--idle-seconds S]
                          --out RESULTS.json
TITLE is the title of tabulo's main window, which holds the build's version.
DISPLAY must name a running X server (scripts/benchmark.sh starts Xvfb).
"""

import argparse
import json
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage
from Xlib.protocol import event

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Watcher:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        # Substructure: the windows mapped on the root. Structure: Qt sends
        # its answer to a ping to the root under that mask.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        if not self.display.has_extension("DAMAGE"):
            sys.exit("the X server has no DAMAGE extension")
        self.display.damage_query_version()  # the protocol wants it before any use
        # Damage on the root window reports drawing into every window on it.
        self.damage = self.root.damage_create(damage.DamageReportRawRectangles)
        self.wm_protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.net_wm_ping = self.display.intern_atom("_NET_WM_PING")
        self.display.sync()
        self.drain()

    def drain(self):
        while self.display.pending_events():
            self.display.next_event()

    def events(self, deadline):
        while True:
            while self.display.pending_events():
                yield self.display.next_event()
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("the window did not become ready")
            select.select([self.display.fileno()], [], [], left)
            self.display.pending_events()  # reads what arrived

    @staticmethod
    def title(window):
        try:
            return window.get_wm_name()
        except Exception:  # gone already
            return None

    def start(self, command, folder, title, log):
        """Spawns the program; returns it and the milliseconds to map, first
        frame and answered ping."""
        self.drain()
        start = time.monotonic()
        process = subprocess.Popen(command, cwd=folder, stdout=log, stderr=log)
        try:
            return process, self.wait_until_ready(start, title)
        except BaseException:
            end(process)
            raise

    def wait_until_ready(self, start, title):
        window = area = None
        marks = {}
        for e in self.events(start + 30):
            now = (time.monotonic() - start) * 1000
            if e.type == X.MapNotify and window is None and self.title(e.window) == title:
                window = e.window
                g = window.get_geometry()
                area = (g.x, g.y, g.x + g.width, g.y + g.height)
                marks["map"] = now
            elif e.__class__.__name__ == "DamageNotify":
                a = e.area
                inside = area and a.x < area[2] and a.y < area[3] and a.x + a.width > area[0] and a.y + a.height > area[1]
                if inside and "frame" not in marks:
                    marks["frame"] = now
                    ping = event.ClientMessage(window=window, client_type=self.wm_protocols,
                                               data=(32, [self.net_wm_ping, X.CurrentTime, window.id, 0, 0]))
                    window.send_event(ping)
                    self.display.flush()
            elif (e.type == X.ClientMessage and "frame" in marks and e.client_type == self.wm_protocols
                  and e.data[1][2] == window.id):
                marks["ready"] = now
                return marks


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime + stime


def status_kb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])


def end(process):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def short_string(text, capacity):
    """A record's text field: its length byte, then Windows-1250 bytes."""
    data = text.encode("cp1250")[:capacity]
    return bytes([len(data)]) + data.ljust(capacity, b"\0")


def plan_record(level, section, lesson):
    """A class's 4100-byte plan: level, section, then 15 columns of 13 cells."""
    cells = []
    for column in range(15):
        for row in range(1, 14):
            if column == 0:
                text = f"{7 + row}:00"
            elif column % 2:
                text = ("Matematyka", "Fizyka", "Historia", "Biologia")[(row + column) % 4]
            else:
                text = str(100 + (lesson + row * 7 + column) % 60)
            cells.append(short_string(text, 20))
    return short_string(level, 2) + short_string(section, 1) + b"".join(cells)


def working_folder(parent, classes=0):
    """A fresh working folder as the program expects it, with `classes`
    plans in PLAN."""
    folder = tempfile.mkdtemp(dir=parent)
    for name in ("Admini", "PLAN", "FONT"):
        os.mkdir(os.path.join(folder, name))
    for number in range(classes):
        level, section = str(1 + number // 20), "ABCDEFGHIJKLMNOPQRST"[number % 20]
        with open(os.path.join(folder, "PLAN", f"{level}{section}.dat"), "wb") as plan:
            plan.write(plan_record(level, section, number))
    return folder


def start_run(watcher, program, title, parent, log, hold, classes=0):
    """One start: start-up marks, then the peak memory `hold` seconds later."""
    process, marks = watcher.start([program], working_folder(parent, classes), title, log)
    try:
        time.sleep(hold)
        marks["hwm_kb"] = status_kb(process.pid, "VmHWM")
    finally:
        end(process)
    return marks


def idle_run(watcher, program, title, parent, log, seconds):
    """CPU time of the shown, untouched program over `seconds`, in % of a core."""
    process, _ = watcher.start([program], working_folder(parent), title, log)
    try:
        time.sleep(1)  # what follows the first frame is not idling yet
        cpu, wall = cpu_seconds(process.pid), time.monotonic()
        time.sleep(seconds)
        cpu, wall = cpu_seconds(process.pid) - cpu, time.monotonic() - wall
    finally:
        end(process)
    return 100 * cpu / wall


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tabulo", required=True)
    parser.add_argument("--tabulo-title", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--runs", type=int, default=31)
    parser.add_argument("--idle-runs", type=int, default=5)
    parser.add_argument("--hold", type=float, default=2.0)
    parser.add_argument("--idle-seconds", type=float, default=30.0)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    # name: program, window title, classes in PLAN
    programs = {"tabulo": (os.path.abspath(args.tabulo), args.tabulo_title, 0),
                "tabulo_200": (os.path.abspath(args.tabulo), args.tabulo_title, 200),
                "floor_window": (os.path.abspath(args.floor), "floor_window", 0)}
    watcher = Watcher()
    runs = {name: [] for name in programs}
    with tempfile.TemporaryDirectory() as parent, open(os.path.join(parent, "programs.log"), "w") as log:
        # One unmeasured start each warms the disk cache and fontconfig's.
        for program, title, classes in programs.values():
            start_run(watcher, program, title, parent, log, 0, classes)
        for run in range(args.runs):
            for name, (program, title, classes) in programs.items():  # alternating, so drifts hit all
                marks = start_run(watcher, program, title, parent, log, args.hold, classes)
                runs[name].append(marks)
                print(f"  start {run + 1}/{args.runs} {name:12} map {marks['map']:6.1f} ms  "
                      f"first frame {marks['frame']:6.1f} ms  ready {marks['ready']:6.1f} ms  "
                      f"VmHWM {marks['hwm_kb'] / 1024:5.1f} MiB", flush=True)
        idle = []
        for run in range(args.idle_runs):
            idle.append(idle_run(watcher, *programs["tabulo"][:2], parent, log, args.idle_seconds))
            print(f"  idle  {run + 1}/{args.idle_runs} tabulo       {idle[-1]:.3f} % of a core "
                  f"over {args.idle_seconds:g} s", flush=True)

    def median(name, key):
        return statistics.median(m[key] for m in runs[name])

    results = {}
    for name in programs:
        for key in ("map", "frame", "ready"):
            results[f"{name}.{key}_ms"] = median(name, key)
        results[f"{name}.hwm_mib"] = median(name, "hwm_kb") / 1024
    for key in ("map", "frame", "ready", "hwm_kb"):
        ratios = sorted(t[key] / f[key] for t, f in zip(runs["tabulo"], runs["floor_window"]))
        quartiles = statistics.quantiles(ratios, n=4)
        name = key.removesuffix("_kb")
        results[f"ratio.{name}"] = {"median": statistics.median(ratios), "q1": quartiles[0], "q3": quartiles[2],
                                    "least": ratios[0], "most": ratios[-1]}
    results["tabulo.idle_percent"] = statistics.median(idle)
    results["idle_seconds"] = args.idle_seconds
    results["runs"] = args.runs
    results["idle_runs"] = args.idle_runs
    with open(args.out, "w") as f:
        json.dump(results, f, indent=1)


if __name__ == "__main__":
    sys.exit(main())
