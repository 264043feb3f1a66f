#!/bin/bash
# Installs what building and testing need on a fresh Debian 12 machine (as root).
# Packages already present are left alone, so a second run costs nothing.
set -euo pipefail

packages=(cmake g++ make libgtest-dev libgmock-dev googletest libbenchmark-dev
          g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64 xvfb imagemagick
          clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
