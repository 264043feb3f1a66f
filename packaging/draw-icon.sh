#!/bin/bash
# Draws the programs' icon, packaging/fader.ico, with ImageMagick: a "T" that
# fades from black to blue on a white tile, at 48, 32 and 16 pixels. The
# build takes the committed file, so a change to the drawing is committed
# with the icon it draws.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 48x48 xc:none -fill white -stroke "#000080" -strokewidth 2 \
    -draw "roundrectangle 2,2 45,45 9,9" \
    \( -size 48x48 gradient:#000000-#0000FF -rotate -90 \
    \( -size 48x48 xc:black -fill white -draw "rectangle 9,9 38,16" \
    -draw "rectangle 20,9 27,39" \) \
    -alpha off -compose copy_opacity -composite \) \
    -compose over -composite -define icon:auto-resize=48,32,16 fader.ico
