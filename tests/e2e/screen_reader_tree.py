"""Prints what a screen reader finds of a window, one "role: name" line for
each of its parts, indented by depth; a table's cells are left out, or with
"cells" those that have a name are listed, each with " | " and its
description where it has one (its lines joined by " / ").
Usage: screen_reader_tree.py WINDOW-TITLE [cells]
Run by Debian's own Python, whose pyatspi reads the session's AT-SPI bus."""
import sys
import time

import pyatspi


def find_frame(matches):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and matches(application, window):
                return window
    return None


def wait_for_frame(matches, what):
    """The window that matches, once it is on the bus: the program's parts
    reach the bus a moment after its window reaches the screen."""
    for _ in range(100):
        frame = find_frame(matches)
        if frame is not None:
            return frame
        time.sleep(0.1)
    sys.exit(f"no window {what} on the accessibility bus")


def show_cells(table, depth):
    for cell in table:
        if cell is not None and cell.name:
            described = f" | {' / '.join(cell.description.splitlines())}" if cell.description else ""
            print("  " * depth + f"{cell.getRoleName()}: {cell.name}{described}")


def show(node, depth, cells):
    print("  " * depth + f"{node.getRoleName()}: {node.name}")
    if node.getRole() == pyatspi.ROLE_TABLE:
        if cells:
            show_cells(node, depth + 1)
        return
    for child in node:
        if child is not None:
            show(child, depth + 1, cells)


if __name__ == "__main__":
    title = sys.argv[1]
    cells = sys.argv[2:] == ["cells"]
    show(wait_for_frame(lambda _, window: window.name == title, f"named {title!r}"), 0, cells)
