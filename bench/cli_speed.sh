#!/bin/bash
# Times the command-line tool against cat copying the same command's output
# to /dev/null, side by side in one run, and prints both times and the ratio;
# then the same against cat copying the command's input, which is what
# `fader show` has most of to read.
# Each time is the best of several runs, so a busy machine disturbs it less.
#   bench/cli_speed.sh [path/to/fader]   (default: build/app/fader)
set -euo pipefail
cd "$(dirname "$0")/.."
fader=$(realpath "${1:-build/app/fader}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=${CLI_SPEED_RUNS:-7}

# 20,000 lines of 80 characters and 30 lines of 32,000, chat-like words.
words="Tidewell Fader fades every chat line, one color per letter; what do you have? "
long=$(printf "$words%.0s" $(seq 420))
line80=${long:0:80}
line32k=${long:0:32000}
for _ in $(seq 20000); do printf '%s\n' "$line80"; done >"$work/short.txt"
for _ in $(seq 30); do printf '%s\n' "$line32k"; done >"$work/long.txt"
colors='#000000,#FF0000,#00FF00,#0000FF'

# Best wall time in microseconds of running "$@" with stdin from $in, stdout to /dev/null.
best() {
    local in=$1 best_us=
    shift
    for _ in $(seq "$runs"); do
        local start=${EPOCHREALTIME/./}
        "$@" <"$in" >/dev/null
        local us=$((${EPOCHREALTIME/./} - start))
        if [[ -z $best_us || $us -lt $best_us ]]; then best_us=$us; fi
    done
    echo "$best_us"
}

printf '%-28s %9s %8s %8s %6s %8s %8s %6s\n' command "out MB" "fader s" "cat out" ratio "in MB" "cat in" ratio
measure() {
    local name=$1 in=$2
    shift 2
    "$@" <"$in" >"$work/out"
    local tool cat catIn
    tool=$(best "$in" "$@")
    cat=$(best "$work/out" cat)
    catIn=$(best "$in" cat)
    awk -v n="$name" -v b="$(stat -c %s "$work/out")" -v i="$(stat -c %s "$in")" -v t="$tool" \
        -v c="$cat" -v ci="$catIn" 'BEGIN { printf "%-28s %9.1f %8.4f %8.4f %6.2f %8.1f %8.4f %6.2f\n",
            n, b / 1e6, t / 1e6, c / 1e6, t / c, i / 1e6, ci / 1e6, t / ci }'
}

"$fader" fade --colors "$colors" <"$work/short.txt" >"$work/short.faded"
"$fader" fade --colors "$colors" <"$work/long.txt" >"$work/long.faded"
measure "fade, 4 colors, 20000 x 80" "$work/short.txt" "$fader" fade --colors "$colors"
measure "fade, 4 colors, 30 x 32000" "$work/long.txt" "$fader" fade --colors "$colors"
measure "show NO_COLOR, 20000 x 80" "$work/short.faded" env NO_COLOR=1 "$fader" show
measure "show NO_COLOR, 30 x 32000" "$work/long.faded" env NO_COLOR=1 "$fader" show
measure "effect slang, 20000 x 80" "$work/short.txt" "$fader" effect slang
measure "effect slang, 30 x 32000" "$work/long.txt" "$fader" effect slang
