#!/bin/bash
# Ten thousand lines typed at full speed into the stand-in client while START
# and STOP switch fading every 500 lines and Fader is killed and started
# again once (the CTest label "load", which the test command leaves out, as
# it takes minutes). Builds the Windows tree first, then prints
# every block's outcome and Fader's handles, windows and memory.
#
#   scripts/load.sh            # the x86_64 build under wine64
#   scripts/load.sh win32      # the i686 build under emulation
#
# FADER_LOAD_LINES_PER_BLOCK=N types N lines a block instead of 500 (2 to
# 500), for a shorter run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/trees.sh
tree=${1:-win64}
case "$tree" in
    win64) run=() ;;
    win32) run=(env FADER_WINEPREFIX="$PWD/build-win32/wineprefix" scripts/i386-emulation.sh) ;;
    *) echo "usage: scripts/load.sh [win64|win32]" >&2; exit 2 ;;
esac
configure_tree "$tree" >/dev/null
cmake --build "build-$tree" -j"$(nproc)" --target e2e_load_tests
rm -f "build-$tree/tests/e2e/load.txt"
status=0
"${run[@]}" scripts/wine-session.sh ctest --test-dir "build-$tree" -L load --output-on-failure ||
    status=$?
if [ -f "build-$tree/tests/e2e/load.txt" ]; then
    cat "build-$tree/tests/e2e/load.txt"
fi
exit "$status"
