#!/bin/bash
# Builds the native tree with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-san/, with the fuzz targets, and runs
# every test there: the unit tests and each fuzz target over its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang-14 CXX=clang++-14 cmake -S . -B build-san -DFADER_SANITIZE=ON -DFADER_BUILD_FUZZERS=ON \
    -DFADER_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" >/dev/null
cmake --build build-san -j"$(nproc)"
ctest --test-dir build-san --output-on-failure -j"$(nproc)"
