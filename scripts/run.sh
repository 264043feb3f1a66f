#!/bin/bash
# Sets up the machine, builds the program and fades a line, then plays a short
# session with the stand-in chat client and Fader side by side under Wine:
# load, a color chosen, START, a few typed lines (wavy, a link), STOP, close. Prints the lines
# the chat room received and saves a screenshot of both windows. Without a
# display (DISPLAY unset) the session runs on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target fader >/dev/null
./build/app/fader fade --colors '#000000,#000080,#0000C0,#0000FF' "Tidewell Fader by Quill"

cmake -S . -B build-win64 -DFADER_BUILD_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake >/dev/null
cmake --build build-win64 -j"$(nproc)" --target fader_app standin fader_demo >/dev/null

demo=$PWD/build-win64/demo
rm -rf "$demo"
mkdir -p "$demo"
# fader-demo.exe drives both programs; when the room shows faded lines it
# writes the screen area of the two windows to "ready" and waits for "shot".
FADER_USE_DISPLAY=1 cmake/wine-session.sh bash -c '
    set -euo pipefail
    demo=$1
    /usr/lib/wine/wine64 build-win64/tests/e2e/fader-demo.exe \
        --fader "$PWD/build-win64/app/fader.exe" \
        --standin "$PWD/build-win64/standin/standin.exe" --shots "$demo" >"$demo/room.txt" &
    player=$!
    for _ in $(seq 600); do
        [ -f "$demo/ready" ] || ! kill -0 "$player" 2>/dev/null && break
        sleep 0.2
    done
    if [ -f "$demo/ready" ]; then
        read -r x y width height <"$demo/ready"
        import -window root -crop "${width}x${height}+${x}+${y}" +repage "$demo/fader-demo.png"
    fi
    touch "$demo/shot"
    wait "$player"
' _ "$demo"

echo
echo "The chat room received:"
tr -d '\r' <"$demo/room.txt"
echo
echo "As the room shows them:"
tr -d '\r' <"$demo/room.txt" | ./build/app/fader show
echo
echo "Screenshot of both windows: $demo/fader-demo.png"
