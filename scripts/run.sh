#!/bin/bash
# Sets up the machine, builds the program and fades a line, then plays a short
# session with the stand-in chat client and Fader side by side under Wine:
# load, a color chosen, START, a few typed lines (wavy, a link), STOP, close. Prints the lines
# the chat room received and saves a screenshot of both windows. Without a
# display (DISPLAY unset) the session runs on a virtual one.
#
# Every step's output goes to a log; a step that fails is named, with the end
# of its output and where its log is, and the script exits with its status.
set -euo pipefail
cd "$(dirname "$0")/.."
trap 'echo "run.sh: \"$BASH_COMMAND\" failed (line $LINENO)" >&2' ERR

logs=$PWD/build/run-logs
demo=$PWD/build-win64/demo

# Runs a step with its output in a log, and stops the script if it fails.
step() {
    local what=$1 log=$2
    shift 2
    local status=0
    "$@" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        trap - ERR
        {
            echo "run.sh: $what failed with exit status $status: $*"
            echo "--- the end of its output; all of it is in $log ---"
            tail -n 40 "$log"
        } >&2
        exit "$status"
    fi
}

bash scripts/setup.sh
mkdir -p "$logs"
step "configuring the Linux build" "$logs/cmake-linux.log" cmake -S . -B build
step "building fader" "$logs/build-linux.log" cmake --build build -j"$(nproc)" --target fader
./build/app/fader fade --colors '#000000,#000080,#0000C0,#0000FF' "Tidewell Fader by Quill"

step "configuring the Windows build" "$logs/cmake-win64.log" \
    cmake -S . -B build-win64 -DFADER_BUILD_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake
step "building fader.exe, standin.exe and fader-demo.exe" "$logs/build-win64.log" \
    cmake --build build-win64 -j"$(nproc)" --target fader_app standin fader_demo

rm -rf "$demo"
mkdir -p "$demo"
# fader-demo.exe drives both programs; when the room shows faded lines it
# writes the screen area of the two windows to "ready" (whole, by renaming)
# and waits for "shot". Its own messages go to player.log; the screenshot's
# to screenshot.log.
session_status=0
FADER_USE_DISPLAY=1 cmake/wine-session.sh bash -c '
    set -uo pipefail
    demo=$1
    /usr/lib/wine/wine64 build-win64/app/demo/fader-demo.exe \
        --fader "$PWD/build-win64/app/fader.exe" \
        --standin "$PWD/build-win64/standin/standin.exe" --shots "$demo" \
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
' _ "$demo" >"$demo/session.log" 2>&1 || session_status=$?

echo
echo "The chat room received:"
if [ -f "$demo/room.txt" ]; then
    tr -d '\r' <"$demo/room.txt"
fi
if [ "$session_status" -ne 0 ]; then
    trap - ERR
    {
        echo
        echo "run.sh: the session with fader-demo.exe failed with exit status $session_status"
        echo "--- fader-demo.exe said ($demo/player.log) ---"
        tr -d '\r' <"$demo/player.log" 2>/dev/null || true
        echo "--- the Wine session said ($demo/session.log) ---"
        tail -n 40 "$demo/session.log"
    } >&2
    exit "$session_status"
fi
echo
echo "As the room shows them:"
tr -d '\r' <"$demo/room.txt" | ./build/app/fader show
echo
echo "Screenshot of both windows: $demo/fader-demo.png"
