#!/bin/bash
# Builds the native tree into build/ and the two Windows trees into
# build-win64/ and build-win32/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/trees.sh

for tree in native win64 win32; do
    configure_tree "$tree" >/dev/null
done
cmake --build build -j"$(nproc)"
cmake --build build-win64 -j"$(nproc)"
cmake --build build-win32 -j"$(nproc)"
