#!/usr/bin/env bash
# Draws the committed bitmaps from corvane.svg; run it after changing the SVG:
#   packaging/icons/make-icons.sh
# The PNGs serve the Linux icon theme and the window icon, corvane.ico the Windows
# program and corvane.icns the macOS bundle. Needs librsvg2-bin, imagemagick and
# icnsutils (they are not needed to build Corvane).
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" corvane.svg -o "corvane-$size.png"
done
/usr/bin/convert corvane-{16,24,32,48,64,128,256}.png corvane.ico
rsvg-convert -w 512 -h 512 corvane.svg -o "$work/corvane-512.png"
png2icns corvane.icns corvane-{16,32,48,128,256}.png "$work/corvane-512.png" >/dev/null
# Stable bytes: no timestamps in the PNG chunks.
for png in corvane-*.png; do
    /usr/bin/convert "$png" -strip "PNG32:$png"
done
