#!/bin/bash
# Runs a command where 32-bit x86 Linux programs (Wine's 32-bit loader among
# them) run under qemu's user-mode emulation, for a kernel that does not run
# them itself. The emulator is registered with binfmt_misc inside a private
# user and mount namespace, so nothing changes for the rest of the machine;
# this needs a kernel of 6.7 or newer. Commands started inside inherit the
# namespace, so a nested call runs its command directly.
#
#   scripts/i386-emulation.sh scripts/wine-session.sh ctest --test-dir build-win32
#
# When the emulation cannot be set up it prints why and exits with status 77,
# without running the command.
set -euo pipefail
if [ -n "${FADER_I386_EMULATION:-}" ]; then
    exec "$@"
fi
qemu=/usr/bin/qemu-i386
if [ ! -x "$qemu" ]; then
    echo "i386 emulation: $qemu is missing (scripts/setup.sh installs qemu-user)" >&2
    exit 77
fi
export FADER_I386_EMULATION=1
exec unshare --map-root-user --mount bash -c '
    set -euo pipefail
    qemu=$1
    shift
    binfmt=/proc/sys/fs/binfmt_misc
    if ! error=$(mount -t binfmt_misc binfmt_misc "$binfmt" 2>&1); then
        echo "i386 emulation: cannot mount binfmt_misc in a user namespace (kernel $(uname -r); 6.7 or newer needed): $error" >&2
        exit 77
    fi
    # 32-bit little-endian ELF executables and shared objects for the i386
    # (e_machine 3). F: the emulator is opened now, so it is found from any
    # mount namespace.
    magic="\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00"
    mask="\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff"
    if ! error=$( { printf "%s\n" ":i386:M::$magic:$mask:$qemu:F" >"$binfmt/register"; } 2>&1); then
        echo "i386 emulation: cannot register $qemu with binfmt_misc: $error" >&2
        exit 77
    fi
    exec "$@"
' i386-emulation "$qemu" "$@"
