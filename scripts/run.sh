#!/bin/bash
# Sets up the machine, builds the program and fades a line, then shows how
# the fader rewrites a chat line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target fader >/dev/null
./build/app/fader fade --colors '#000000,#000080,#0000C0,#0000FF' "Tidewell Fader by Quill"
