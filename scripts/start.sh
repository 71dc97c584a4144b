#!/usr/bin/env bash
# Installs what is missing, builds the program alone in build/, prepares the
# working folder work/ (the program never creates a folder itself) and starts
# the program there, on the desktop this is run from.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tabulo is a desktop program and needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Start this from a terminal on the desktop. Without one, 'bash scripts/test.sh' still builds and tests" >&2
    echo "everything, in a virtual X server of its own." >&2
    exit 1
fi
scripts/install-dependencies.sh
cmake --preset default
cmake --build --preset default --target tabulo
mkdir -p work/Admini work/PLAN work/FONT
cd work
exec ../build/src/app/tabulo
