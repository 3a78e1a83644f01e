#!/bin/sh
# make-docs.sh ASSETDIR DOCSDIR
# Redraws DOCSDIR/contact-sheet.png (all sixteen frames, 2x, named) and
# DOCSDIR/walk-preview.gif (the four walk cycles side by side at 10 fps)
# from ASSETDIR/Rgn1.bmp .. Rgn16.bmp. Needs ImageMagick (convert, montage).
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 ASSETDIR DOCSDIR" >&2
    exit 2
fi
assets=$1
docs=$2
mkdir -p "$docs"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

key='rgb(153,163,237)'
paper='#f4f4f4'

# The key colour is shown as plain light paper.
for n in $(seq 1 16); do
    convert "$assets/Rgn$n.bmp" -fill "$paper" -opaque "$key" -scale 200% "png:$tmp/f$n.png"
done

# Rows: facing right, facing left, back, front; columns: phases 0-3.
set --
for n in $(seq 1 16); do
    set -- "$@" -label "Rgn$n" "$tmp/f$n.png"
done
montage "$@" -tile 4x4 -geometry +10+6 -pointsize 16 -background '#c8c8c8' \
    "$docs/contact-sheet.png"

# One animation frame per phase: right, left, back and front side by side.
for p in 0 1 2 3; do
    convert "$tmp/f$((1 + p)).png" "$tmp/f$((5 + p)).png" "$tmp/f$((9 + p)).png" "$tmp/f$((13 + p)).png" \
        +append "$tmp/walk$p.png"
done
convert -delay 10 -loop 0 "$tmp/walk0.png" "$tmp/walk1.png" "$tmp/walk2.png" "$tmp/walk3.png" \
    "$docs/walk-preview.gif"
