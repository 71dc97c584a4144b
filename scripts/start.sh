#!/usr/bin/env bash
# Installs what is missing, builds the program alone in build/, prepares the
# working folder work/ (the program never creates a folder itself) and starts
# the program there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
cmake --preset default
cmake --build --preset default --target tabulo
mkdir -p work/Admini work/PLAN work/FONT
cd work
exec ../build/src/app/tabulo
