#!/usr/bin/env bash
# Installs what is missing, checks the sources' layout and layers, builds,
# and runs every test: once in a normal build (the desktop session in a real
# X server included), once under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the package check.
# The builds are the presets in CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/check-sources.sh
scripts/build.sh
ctest --preset default

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

scripts/check-package.sh
