#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# skipping those already present.
set -euo pipefail
"$(dirname "$0")/install-packages.sh" \
    build-essential cmake ninja-build pkgconf lld \
    qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n \
    libjpeg62-turbo-dev \
    fonts-liberation fonts-dejavu-core \
    xvfb xdotool x11-utils openbox imagemagick tidy poppler-utils qt6-gtk-platformtheme \
    at-spi2-core python3-pyatspi dbus-daemon python3-icalendar default-jre-headless \
    clang-format

# The Nu Html Checker that the site's tests run, from the npm registry into
# the user's cache, once; Debian's Java runs it, so the package's own
# download of a Java runtime is not run. Without npm the tests skip it.
validator="${TABULO_VNU_DIR:-$HOME/.cache/tabulo-vnu}"
if [ ! -f "$validator/node_modules/vnu-jar/build/dist/vnu.jar" ] && command -v npm >/dev/null; then
    npm install --prefix "$validator" --ignore-scripts --no-audit --no-fund vnu-jar@26.10.12
fi
