#!/bin/bash
# Runs a Windows program under wine64. Inside a Wine session (wine-session.sh,
# as scripts/test.sh opens one around the Windows tests) it joins that
# session; on its own it opens a session just for this program.
set -euo pipefail
if [ -z "${FADER_WINE_SESSION:-}" ]; then
    exec "$(dirname "$0")/wine-session.sh" "$0" "$@"
fi
exec /usr/lib/wine/wine64 "$@"
