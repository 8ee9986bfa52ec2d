#!/usr/bin/env bash
# Regenerates every PNG (and the .ico) under res/ from its SVG source.
# Needs rsvg-convert (librsvg2-bin), ImageMagick and icotool (icoutils).
# The outputs are committed; run this only after changing an SVG.
set -euo pipefail
cd "$(dirname "$0")"

# ImageMagick stamps dates into PNGs; leave them out so a rerun changes nothing.
png_opts=(-strip -define png:exclude-chunks=date,time)

# The coil picture: shown unscaled, so exactly 200 x 198, 256-colour palette on white.
rsvg-convert -w 200 -h 198 -b white coil.svg | convert - -background white -flatten \
    -colors 256 "${png_opts[@]}" PNG8:coil.png

# Window icons: 16 colours, hard-edged transparency (the .ico keeps it as a 1-bit mask).
small_icon() { # size source
    rsvg-convert -w "$1" -h "$1" "$2" |
        convert - -channel A -threshold 50% +channel +dither -colors 16 "${png_opts[@]}" \
            "PNG8:icons/lumivex-$1.png"
}
small_icon 16 icons/lumivex-16.svg
small_icon 32 icons/lumivex.svg
icotool -c -o icons/lumivex.ico icons/lumivex-16.png icons/lumivex-32.png

# Full-colour sizes for the desktop's icon theme.
for size in 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" icons/lumivex.svg |
        convert - "${png_opts[@]}" "PNG32:icons/lumivex-$size.png"
done
