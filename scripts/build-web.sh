#!/bin/bash
# Builds the web page into build-web/page/ with Debian's emscripten: the
# engine as WebAssembly (inside fader_engine.js), index.html, fader.css and
# fader.js. Open build-web/page/index.html in a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
# Emscripten's JavaScript optimizer needs Debian's acorn module, which a node
# installed from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S web -B build-web -DFADER_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build build-web -j"$(nproc)"
