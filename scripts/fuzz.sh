#!/bin/bash
# Runs each fuzz target (or the ones named) for SECONDS seconds, one after the
# other, and stops at the first that finds a crash, a hang (over 10 s for one
# input), a leak or a sanitizer report. Targets come from build-san/ (see
# scripts/sanitize.sh); each starts from its corpus in fuzz/corpus/ and keeps
# what it learns in build-san/fuzz/work/. A finding is saved in
# build-san/fuzz/findings/: add it to the target's corpus once fixed, so the
# tests run it from then on.
#   scripts/fuzz.sh SECONDS [TARGET...]     e.g. scripts/fuzz.sh 600 fade_fuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=($(cd fuzz/corpus && ls))
fi
cmake --build build-san -j"$(nproc)" --target "${targets[@]}" >/dev/null
mkdir -p build-san/fuzz/findings
for target in "${targets[@]}"; do
    work=build-san/fuzz/work/$target
    mkdir -p "$work"
    log=build-san/fuzz/$target.log
    start=$(date +%s)
    if ! build-san/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix=build-san/fuzz/findings/"$target"- \
        "$work" fuzz/corpus/"$target" >"$log" 2>&1; then
        echo "fuzz: $target FOUND A FAULT after $(($(date +%s) - start)) s; see $log"
        grep -E '^(==|SUMMARY|artifact_prefix)' "$log" | head -20
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target ran $(($(date +%s) - start)) s, $runs inputs, no fault"
done
