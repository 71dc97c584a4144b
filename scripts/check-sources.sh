#!/usr/bin/env bash
# Checks the sources without building them: their layout, the layers, and
# that the windows open no file themselves (scripts/check_sources.py holds
# the rules and the headers the windows may include).
# Prints each fault with its file (and line) and exits non-zero if any.
#   scripts/check-sources.sh [ROOT]
# ROOT: the sources to check, the repository by default (a copy of them
# need not be a repository: then every file on disk is checked).
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)

"$scripts/install-packages.sh" clang-format qt6-base-dev

exec python3 "$scripts/check_sources.py" "${1:-$scripts/..}"
