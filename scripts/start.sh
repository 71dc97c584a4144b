#!/usr/bin/env bash
# Installs what is missing, builds, prepares the working folder work/ (the
# program never creates a folder itself) and starts the program there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
mkdir -p work/Admini work/PLAN work/FONT
cd work
exec ../build/src/tabulo
