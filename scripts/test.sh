#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal
# build (the desktop session in a real X server included), once under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the package check.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
ctest --test-dir build --output-on-failure

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABULO_SANITIZE=ON
cmake --build build-sanitize --parallel
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp" ctest --test-dir build-sanitize --output-on-failure

scripts/check-package.sh
