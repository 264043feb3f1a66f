#!/bin/bash
# Sets up the machine, builds everything and runs all the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/trees.sh
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The web page, built with emscripten, in headless Chromium: its output
# against the native fader's, its preview, clipboard and requests (tests/web).
bash scripts/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && timeout 600 npm test)
# The native tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, in build-san/), then each fuzz target for 20 seconds.
bash scripts/sanitize.sh
bash scripts/fuzz.sh 20
# The x86_64 Windows build runs its test programs under wine64, in a Wine
# session of their own: a virtual display, the build's prefix and one server.
# The load test (label "load") runs with scripts/load.sh.
scripts/wine-session.sh ctest --test-dir build-win64 --output-on-failure -LE load
# The i686 build, the one the 32-bit chat client needs, runs its test programs
# under Wine's 32-bit loader, which runs under qemu's user-mode emulation, in a
# session and prefix of its own. Where the emulation cannot be set up, those
# tests are reported as skipped, with the reason.
rm -f build-win32/tests/e2e/latency.txt
if i386_runs "the i686 tests did not run"; then
    FADER_WINEPREFIX=$PWD/build-win32/wineprefix scripts/i386-emulation.sh \
        scripts/wine-session.sh ctest --test-dir build-win32 --output-on-failure -LE load
fi
# What fading costs a chat line, as the end-to-end tests measured it.
for build in x86_64:win64 i686:win32; do
    latency=build-${build#*:}/tests/e2e/latency.txt
    if [ -f "$latency" ]; then
        echo "${build%:*}: $(cat "$latency")"
    fi
done
