#!/bin/bash
# Runs a command inside a Wine session of its own: a virtual X display on a
# free display number, the build's Wine prefix (created on first use, quiet,
# without installer or crash dialogs) and a persistent wineserver, so that the
# Windows programs the command starts share one server and can see each
# other's windows. Everything started here is stopped, by process id, when
# the command ends.
#
#   scripts/wine-session.sh ctest --test-dir build-win64
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

export WINEPREFIX="${FADER_WINEPREFIX:-$here/build-win64/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export FADER_WINE_SESSION=1

# One session at a time per prefix: a second one would join the first's
# server, and the first would end its programs when it stops.
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9

xvfb_pid=
server_pid=
stop() {
    # The Wine processes of the session (ours, and Wine's own services) are
    # the server's clients: "wineserver -k" ends them and then the server.
    if [ -n "$server_pid" ]; then
        "$wineserver" -k 2>/dev/null || kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap stop EXIT
trap 'exit 130' INT TERM
# A step of the session that fails says so; the command's own status is
# handed on as it is.
trap 'echo "wine-session: \"$BASH_COMMAND\" failed with exit status $?" >&2' ERR

# A display is free when neither its lock file nor its socket exists; Xvfb
# still refuses one that another server took meanwhile, so try the next.
# With FADER_USE_DISPLAY set, a display the caller already has is used instead.
display=${FADER_DISPLAY_BASE:-87}
own_display=${FADER_USE_DISPLAY:+${DISPLAY:-}}
while [ -z "$own_display" ]; do
    if [ ! -e "/tmp/.X$display-lock" ] && [ ! -e "/tmp/.X11-unix/X$display" ]; then
        Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [ -e "/tmp/.X11-unix/X$display" ] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$display" ]; then
            break
        fi
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
    display=$((display + 1))
    if [ "$display" -gt 199 ]; then
        echo "wine-session: no free X display" >&2
        exit 1
    fi
done
export DISPLAY="${own_display:-:$display}"

# The prefix is made once: quiet, without the crash dialog, and with a
# virtual desktop, so that windows need no X window manager (without one,
# Wine waits seconds for every hidden window) and keyboard focus stays inside
# Wine, where tests can rely on it.
if [ ! -f "$WINEPREFIX/fader-session-ready" ]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    for setting in 'HKCU\Software\Wine\WineDbg /v ShowCrashDialog /t REG_DWORD /d 0' \
                   'HKCU\Software\Wine\Explorer /v Desktop /d Default' \
                   'HKCU\Software\Wine\Explorer\Desktops /v Default /d 1280x1024'; do
        # shellcheck disable=SC2086
        "$wine" reg add $setting /f >/dev/null 2>&1
    done
    "$wineserver" -w
    touch "$WINEPREFIX/fader-session-ready"
fi

# In the foreground (-f) the server keeps the process id we stop it by.
"$wineserver" -f -p &
server_pid=$!
# The first program of a session starts Wine's own services, which live as
# long as the server; started here, they do not hold the command's output open.
"$wine" wineboot >/dev/null 2>&1 </dev/null

status=0
"$@" || status=$?
exit "$status"
