#!/bin/bash
# Plays the session of scripts/run.sh with the programs of one Windows tree,
# inside a Wine session (scripts/run.sh starts it so), and photographs both
# windows. fader-demo.exe drives fader.exe and standin.exe; when the room
# shows faded lines it writes the screen area of the two windows to
# DEMO/ready (whole, by renaming) and waits for DEMO/shot. What the room
# received goes to DEMO/room.txt, the player's own messages to
# DEMO/player.log, the screenshot's to DEMO/screenshot.log and the
# screenshot to DEMO/fader-demo.png. Exits with the player's status, or with
# the screenshot's when only that failed.
#
#   scripts/demo-session.sh DEMO TREE      e.g. build-win64/demo win64
set -uo pipefail
cd "$(dirname "$0")/.."
demo=$1
tree=$2
/usr/lib/wine/wine64 "build-$tree/app/demo/fader-demo.exe" \
    --fader "$PWD/build-$tree/app/fader.exe" \
    --standin "$PWD/build-$tree/standin/standin.exe" --shots "$demo" \
    >"$demo/room.txt" 2>"$demo/player.log" &
player=$!
while [ ! -f "$demo/ready" ] && kill -0 "$player" 2>/dev/null; do
    sleep 0.2
done
shot=0
if [ -f "$demo/ready" ] && read -r x y width height <"$demo/ready"; then
    import -window root -crop "${width}x${height}+${x}+${y}" +repage \
        "$demo/fader-demo.png" >"$demo/screenshot.log" 2>&1 || shot=$?
fi
touch "$demo/shot"
wait "$player"
played=$?
if [ "$shot" -ne 0 ]; then
    echo "the screenshot failed with exit status $shot; see $demo/screenshot.log" >&2
    [ "$played" -ne 0 ] || played=$shot
fi
exit "$played"
