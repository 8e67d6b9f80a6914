#!/bin/sh
# Draws the maker's tag picture, plovanikt-tag.png (900 x 107, RGBA), with
# ImageMagick from the bundled Fira Sans Bold: a badge of four rising bars in a
# rounded frame, then the maker's name, light on a transparent ground so that
# it reads on the dark rack coat.
set -e
cd "$(dirname "$0")"
ink='#e9e6df'
convert -size 900x107 xc:none \
    -fill none -stroke "$ink" -strokewidth 6 \
    -draw 'roundrectangle 6,6 144,100 18,18' \
    -stroke none -fill "$ink" \
    -draw 'rectangle 28,66 44,82' \
    -draw 'rectangle 54,52 70,82' \
    -draw 'rectangle 80,38 96,82' \
    -draw 'rectangle 106,24 122,82' \
    -font ./FiraSans-Bold.ttf -pointsize 92 -kerning 12 \
    -gravity west -annotate +182+2 'plovanikt' \
    -strip -define png:color-type=6 PNG32:plovanikt-tag.png
