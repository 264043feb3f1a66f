#!/bin/bash
# Installs what building and testing need on a fresh Debian 12 machine (as root).
# Packages already present are left alone, so a second run costs nothing.
set -euo pipefail

packages=(cmake g++ make libgtest-dev libgmock-dev googletest libbenchmark-dev
          g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64 xvfb imagemagick locales
          clang-14 libclang-rt-14-dev emscripten chromium unicode-data)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The web page's tests run under Node with npm (tests/web); Debian's npm
# brings Debian's nodejs, unless a node is there already.
if ! command -v npm >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null
fi

# The Windows tests also run in a double-byte code page (932) and another
# single-byte one (1251); Wine takes a program's code page from its locale.
for locale in ja_JP ru_RU; do
    locale -a | grep -qx "$locale.utf8" || localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done

# The 32-bit Windows programs run under Wine's 32-bit loader, and that loader
# (an i386 Linux program) under qemu's user-mode emulation, as this kernel does
# not run 32-bit programs itself. Debian 12's own qemu 7.2 is too slow and
# wrong for this; backports has qemu 10. Only qemu-user: qemu-user-binfmt
# would register the emulator for the whole machine, while the tests register
# it in a namespace of their own (scripts/i386-emulation.sh).
qemu_version=$(dpkg-query -W -f='${Version}' qemu-user 2>/dev/null || true)
if ! dpkg -s wine32:i386 >/dev/null 2>&1 ||
    ! dpkg --compare-versions "${qemu_version:-0}" ge 1:10; then
    echo "setup: installing wine32:i386 and qemu-user from bookworm-backports"
    dpkg --add-architecture i386
    sources=/etc/apt/sources.list.d/debian.sources
    if [ -f "$sources" ] && ! grep -q bookworm-backports "$sources"; then
        # Beside bookworm in the Debian source: same address and components.
        sed -i 's/^Suites: bookworm bookworm-updates$/& bookworm-backports/' "$sources"
    fi
    if ! grep -rqs bookworm-backports /etc/apt/sources.list /etc/apt/sources.list.d/; then
        echo 'deb http://deb.debian.org/debian bookworm-backports main' \
            >/etc/apt/sources.list.d/bookworm-backports.list
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        wine32:i386 >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -t bookworm-backports qemu-user >/dev/null
fi
