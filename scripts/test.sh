#!/bin/bash
# Sets up the machine, builds everything and runs all the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The native tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, in build-san/), then each fuzz target for 20 seconds.
bash scripts/sanitize.sh
bash scripts/fuzz.sh 20
# The x86_64 Windows build runs its test programs under wine64, in a Wine
# session of their own: a virtual display, the build's prefix and one server.
cmake/wine-session.sh ctest --test-dir build-win64 --output-on-failure
# What fading costs a chat line, as the end-to-end tests measured it.
cat build-win64/tests/e2e/latency.txt 2>/dev/null || true
