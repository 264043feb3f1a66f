#!/bin/bash
# Installs what building and testing need on a fresh Debian 12 machine (as root).
# Packages already present are left alone, so a second run costs nothing.
set -euo pipefail

packages=(cmake g++ make libgtest-dev libgmock-dev googletest libbenchmark-dev
          g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64 xvfb imagemagick locales)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The Windows tests also run in a double-byte code page (932) and another
# single-byte one (1251); Wine takes a program's code page from its locale.
for locale in ja_JP ru_RU; do
    locale -a | grep -qx "$locale.utf8" || localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done
