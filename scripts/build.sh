#!/bin/bash
# Builds the native tree into build/ and the two Windows trees into
# build-win64/ and build-win32/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build -DFADER_WERROR=ON >/dev/null
cmake --build build -j"$jobs"

for target in x86_64:win64 i686:win32; do
    IFS=: read -r arch name <<<"$target"
    cmake -S . -B "build-$name" -DFADER_WERROR=ON -DFADER_BUILD_BENCH=OFF \
        -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-"$arch".cmake >/dev/null
    cmake --build "build-$name" -j"$jobs"
done
