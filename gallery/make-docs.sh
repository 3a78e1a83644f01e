#!/bin/sh
# make-docs.sh ZELVANO_DESIGN DOCSDIR
# Renders every control of gallery/Gallery.dfm that has looks, in each of its
# looks side by side, into DOCSDIR/NAME.png with `zelvano-design looks`.
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 ZELVANO_DESIGN DOCSDIR" >&2
    exit 2
fi
design=$1
docs=$2
description=$(dirname "$0")/Gallery.dfm
mkdir -p "$docs"
# The classes whose looks the designer's tool paints.
for name in $(sed -n 's/^ *object \([A-Za-z0-9_]*\): \(TRgnBtn\|TShineSpeedButton\)$/\1/p' "$description"); do
    QT_QPA_PLATFORM=offscreen "$design" looks "$description" "$name" "$docs/$name.png" 2>/dev/null
done
