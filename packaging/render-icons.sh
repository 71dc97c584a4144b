#!/usr/bin/env bash
# Renders the PNG icons in packaging/icons/ from their drawings: 16 from the
# pixel-grid tabulo-16.svg, 32 from the program's own app_icon.xpm, and the
# larger sizes from tabulo.svg; then the Windows icon tabulo.ico from them.
# The icons are kept in the repository so that a build needs none of these
# tools; run this after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")"

../scripts/install-packages.sh librsvg2-bin imagemagick optipng

rsvg-convert -w 16 -h 16 icons/tabulo-16.svg -o icons/tabulo-16.png
convert ../src/windows/shared/pictures/app_icon.xpm icons/tabulo-32.png
for size in 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" icons/tabulo.svg -o "icons/tabulo-$size.png"
done
optipng -quiet -o7 -strip all icons/tabulo-*.png
convert icons/tabulo-{16,32,48,256}.png icons/tabulo.ico
