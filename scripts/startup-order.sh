#!/usr/bin/env bash
# Writes cmake/startup-order.txt: the functions tabulo runs from its start
# until it sits idle (an empty school and a school of 200 classes), which the
# linker lays out together at the head of the program's code on Linux, so
# that starting it reads and keeps in memory only the pages of that code.
# Run it after changes that move the start-up; a stale list costs memory,
# never correctness (names it does not find are skipped).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
scripts/install-packages.sh valgrind python3 python3-xlib xvfb
scripts/build.sh

xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
runtime=$(mktemp -d)
trap 'cleanup; rm -rf "$runtime"' EXIT

env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
    /usr/bin/python3 bench/startup_order.py --tabulo build/src/app/tabulo \
    --tabulo-title "Tabulo v $(<build/tabulo-version)" --out cmake/startup-order.txt
