#!/usr/bin/env bash
# Configures and builds the program, its tests and its benchmarks in build/
# (the preset "default"; with CI=true in the environment warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default
cmake --build --preset default
