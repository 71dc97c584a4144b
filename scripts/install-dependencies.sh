#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# skipping those already present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build
    qt6-base-dev libgl-dev qt6-translations-l10n
    libjpeg62-turbo-dev
    fonts-liberation fonts-dejavu-core
    xvfb xdotool
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
