"""Prints what a screen reader finds of a window, one "role: name" line for
each of its parts, indented by depth; a table's cells are left out.
Usage: screen_reader_tree.py WINDOW-TITLE
Run by Debian's own Python, whose pyatspi reads the session's AT-SPI bus."""
import sys
import time

import pyatspi


def find_frame(title):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == title:
                return window
    return None


def show(node, depth):
    print("  " * depth + f"{node.getRoleName()}: {node.name}")
    if node.getRole() == pyatspi.ROLE_TABLE:
        return
    for child in node:
        if child is not None:
            show(child, depth + 1)


# The program's parts reach the bus a moment after its window does.
frame = None
for _ in range(100):
    frame = find_frame(sys.argv[1])
    if frame is not None:
        break
    time.sleep(0.1)
if frame is None:
    sys.exit(f"no window named {sys.argv[1]!r} on the accessibility bus")
show(frame, 0)
