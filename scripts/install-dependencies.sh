#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# skipping those already present.
set -euo pipefail
exec "$(dirname "$0")/install-packages.sh" \
    build-essential cmake ninja-build pkgconf lld \
    qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n \
    libjpeg62-turbo-dev \
    fonts-liberation fonts-dejavu-core \
    xvfb xdotool x11-utils openbox imagemagick tidy poppler-utils qt6-gtk-platformtheme \
    at-spi2-core python3-pyatspi dbus-daemon python3-icalendar \
    clang-format
