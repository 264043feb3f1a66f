#!/bin/bash
# Ten thousand lines typed at full speed into the stand-in client while START
# and STOP switch fading every 500 lines and Fader is killed and started
# again once (the CTest label "load", about ten minutes under wine64, so the
# test command leaves it out). Builds the x86_64 Windows tree first, then
# prints every block's outcome and Fader's handles, windows and memory.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-win64 -DFADER_WERROR=ON -DFADER_BUILD_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake >/dev/null
cmake --build build-win64 -j"$(nproc)" --target e2e_load_tests
rm -f build-win64/tests/e2e/load.txt
status=0
cmake/wine-session.sh ctest --test-dir build-win64 -L load --output-on-failure || status=$?
if [ -f build-win64/tests/e2e/load.txt ]; then
    cat build-win64/tests/e2e/load.txt
fi
exit "$status"
