#!/bin/sh
# make-screenshot.sh BUILDDIR OUT.png
# Takes the software centres' screenshot: the player and the gallery of a
# build on a private Xvfb desktop with openbox, the character walked over the
# gallery's right edge and turned to the front. Needs Xvfb, openbox, xdotool
# and ImageMagick (the test packages of ./dev).
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 BUILDDIR OUT.png" >&2
    exit 2
fi
build=$1
out=$2
tmp=$(mktemp -d)
pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

display=:$((200 + $$ % 500))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
pids="$!"
export DISPLAY="$display"
until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done

convert -size 1280x720 gradient:'#7fb4e6'-'#2f5f8f' "$tmp/desktop.png"
# ImageMagick's display sets the root window's background, then exits with 1.
display -window root "$tmp/desktop.png" || true
openbox >/dev/null 2>&1 &
pids="$! $pids"
"$build/gallery/zelvano-gallery" >/dev/null 2>&1 &
pids="$! $pids"
xdotool search --sync --name '^Zelvano ギャラリー / Gallery$' >/dev/null
"$build/app/zelvano-player" >/dev/null 2>&1 &
pids="$! $pids"

# No sound: the start's file dialog is cancelled.
dialog=$(xdotool search --sync --name 'サウンド' | head -1)
xdotool windowactivate --sync "$dialog" key Escape
player=$(xdotool search --sync --onlyvisible --name '^Zelvano-Player$' | tail -1)
xdotool windowactivate --sync "$player"
# Eight pixels a tick: down a little, right to the gallery's edge, one step to the front.
walk() {
    xdotool keydown "$1"
    while [ "$(xdotool getwindowgeometry "$player" | sed -n "s/.*Position: \([0-9]*\),\([0-9]*\).*/\\$2/p")" -lt "$3" ]; do
        sleep 0.05
    done
    xdotool keyup "$1"
}
walk Down 2 260
walk Right 1 644
xdotool keydown Down
sleep 0.3
xdotool keyup Down
sleep 0.5
import -window root "$tmp/shot.png"
convert "$tmp/shot.png" -strip "$out"
