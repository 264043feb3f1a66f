#!/bin/bash
# Sets up the machine, builds the program and fades a line, then plays a short
# session with the stand-in chat client and Fader side by side under Wine:
# load, a color chosen, START, a few typed lines (wavy, a link), STOP, close. Prints the lines
# the chat room received and saves a screenshot of both windows. Without a
# display (DISPLAY unset) the session runs on a virtual one. The session is
# played with the 64-bit build, then with the 32-bit one under emulation.
#
# Every step's output goes to a log; a step that fails is named, with the end
# of its output and where its log is, and the script exits with its status.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/trees.sh
trap 'echo "run.sh: \"$BASH_COMMAND\" failed (line $LINENO)" >&2' ERR

logs=$PWD/build/run-logs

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
step "configuring the Linux build" "$logs/cmake-linux.log" configure_tree native
step "building fader" "$logs/build-linux.log" cmake --build build -j"$(nproc)" --target fader
./build/app/fader fade --colors '#000000,#000080,#0000C0,#0000FF' "Tidewell Fader by Quill"

# The same engine in the web page, opened from its folder and photographed by
# headless Chromium once the engine has faded the page's first line.
step "building the web page" "$logs/build-web.log" bash scripts/build-web.sh
step "photographing the web page" "$logs/web-screenshot.log" \
    chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
    --hide-scrollbars --virtual-time-budget=5000 --window-size=900,960 \
    --screenshot="$PWD/build-web/fader-web.png" "file://$PWD/build-web/page/index.html"

step "configuring the 64-bit Windows build" "$logs/cmake-win64.log" configure_tree win64
step "building the 64-bit fader.exe, standin.exe and fader-demo.exe" "$logs/build-win64.log" \
    cmake --build build-win64 -j"$(nproc)" --target fader_app standin fader_demo

# Plays the session with the programs of one Windows tree
# (scripts/demo-session.sh), in the tree's own Wine prefix, under the
# commands given after the tree's name (the 32-bit programs run under
# scripts/i386-emulation.sh). Sets session_status; the Wine session's own
# messages go to session.log.
play_session() {
    local tree=$1
    shift
    local demo=$PWD/build-$tree/demo
    rm -rf "$demo"
    mkdir -p "$demo"
    session_status=0
    FADER_USE_DISPLAY=1 FADER_WINEPREFIX=$PWD/build-$tree/wineprefix \
        "$@" scripts/wine-session.sh scripts/demo-session.sh "$demo" "$tree" \
        >"$demo/session.log" 2>&1 || session_status=$?
}

# Prints what the room received in the session of one tree, or, given a
# tree whose session received exactly the same lines, just says so; stops the
# script if the session failed.
report_session() {
    local tree=$1 build=$2 same_as=${3:-}
    local demo=$PWD/build-$tree/demo
    echo
    if [ "$session_status" -eq 0 ] && [ -n "$same_as" ] &&
        cmp -s "$demo/room.txt" "$PWD/build-$same_as/demo/room.txt"; then
        echo "The chat room received the same $(grep -c '' "$demo/room.txt") lines from the $build build."
    else
        echo "The chat room received, from the $build build:"
        if [ -f "$demo/room.txt" ]; then
            tr -d '\r' <"$demo/room.txt"
        fi
        if [ "$session_status" -ne 0 ]; then
            trap - ERR
            {
                echo
                echo "run.sh: the session with the $build fader-demo.exe failed with exit status $session_status"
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
    fi
    echo
    echo "Screenshot of both windows: $demo/fader-demo.png"
}

play_session win64
report_session win64 64-bit
echo "The web page: build-web/page/index.html; its screenshot: $PWD/build-web/fader-web.png"

# The build the 32-bit chat client needs: the same session with the i686
# programs, under emulation; where that cannot be set up, it is skipped.
if i386_runs "the session with the 32-bit build"; then
    step "configuring the 32-bit Windows build" "$logs/cmake-win32.log" configure_tree win32
    step "building the 32-bit fader.exe, standin.exe and fader-demo.exe" \
        "$logs/build-win32.log" \
        cmake --build build-win32 -j"$(nproc)" --target fader_app standin fader_demo
    play_session win32 scripts/i386-emulation.sh
    report_session win32 32-bit win64
fi
