#!/bin/bash
# Times the command-line tool against cat, side by side in one run: each
# command on 20,000 lines of 80 characters and 30 lines of 32,000, of random
# letters and of everyday chat words. The floor of a command is cat copying
# its input or its output, whichever takes longer (a command cannot beat
# reading what it is given, nor writing what it gives). Prints, for every
# command and input, the best wall time and the best processor time (user +
# system) of several rounds, in which the command and the two cats run back
# to back, and their ratios to the floor; exits with status 1 if a ratio
# of `fader fade` is above 1.5 or one of another command above 5.
#   bench/cli_speed.sh [path/to/fader]   (default: build/app/fader)
#   CLI_SPEED_RUNS=N for N rounds (default 7)
set -euo pipefail
cd "$(dirname "$0")/.."
fader=$(realpath "${1:-build/app/fader}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=${CLI_SPEED_RUNS:-7}

# Lines of random letters and blanks, and lines of chat words, the same on
# every run (a fixed seed).
random_lines() { # COUNT LENGTH
    awk -v n="$1" -v len="$2" 'BEGIN {
        srand(21); abc = "abcdefghijklmnopqrstuvwxyz "
        for (i = 0; i < n; i++) {
            line = ""
            for (j = 0; j < len; j++) line = line substr(abc, int(rand() * 27) + 1, 1)
            print line
        } }'
}
chat_lines() { # COUNT LENGTH
    awk -v n="$1" -v len="$2" 'BEGIN {
        srand(21)
        w = split("hey hi hello yo lol lmao rofl what are you doing do you have the link " \
                  "that is so cool me too this works with my work see you later thanks ok " \
                  "where have you been am I late hacker fish fear elite leet omg haha sure " \
                  "maybe tomorrow tonight game chat room", words, " ")
        for (i = 0; i < n; i++) {
            line = words[int(rand() * w) + 1]
            while (length(line) < len) line = line " " words[int(rand() * w) + 1]
            print substr(line, 1, len)
        } }'
}
random_lines 20000 80 >"$work/random-short"
random_lines 30 32000 >"$work/random-long"
chat_lines 20000 80 >"$work/chat-short"
chat_lines 30 32000 >"$work/chat-long"
colors='#000000,#FF0000,#00FF00,#0000FF'
for input in random-short random-long chat-short chat-long; do
    "$fader" fade --colors "$colors" <"$work/$input" >"$work/$input.faded"
done

python3 - "$work" "$fader" "$colors" "$runs" <<'PY'
import os, subprocess, sys, time

work, fader, colors, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
sizes = {"random-short": "20000 x 80", "random-long": "30 x 32000",
         "chat-short": "20000 x 80", "chat-long": "30 x 32000"}

def run(command, source):
    """Wall and processor seconds of one run, stdin from `source`, stdout to /dev/null."""
    with open(source, "rb") as stdin, open(os.devnull, "wb") as stdout:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdin=stdin, stdout=stdout)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{command} failed with status {status}")
    return wall, usage.ru_utime + usage.ru_stime

print(f"{'command':14} {'input':28} {'in MB':>6} {'out MB':>6} {'wall ms':>8} {'floor':>7} "
      f"{'ratio':>5} {'cpu ms':>8} {'floor':>7} {'ratio':>5}")
missed = []
for name, command, inputs, goal in [
        ("fade 4 colors", [fader, "fade", "--colors", colors], "", 1.5),
        ("show", [fader, "show"], ".faded", 5),
        ("effect slang", [fader, "effect", "slang"], "", 5)]:
    for base in sizes:
        source = f"{work}/{base}{inputs}"
        output = f"{work}/out"
        with open(source, "rb") as stdin, open(output, "wb") as stdout:
            subprocess.run(command, stdin=stdin, stdout=stdout, check=True)
        best = {}
        for _ in range(runs):
            # Back to back, so that the three meet the same load.
            for key, cmd, src in (("tool", command, source), ("in", ["cat"], source),
                                  ("out", ["cat"], output)):
                wall, cpu = run(cmd, src)
                old = best.get(key, (wall, cpu))
                best[key] = (min(old[0], wall), min(old[1], cpu))
        floor_wall = max(best["in"][0], best["out"][0])
        floor_cpu = max(best["in"][1], best["out"][1])
        wall_ratio = best["tool"][0] / floor_wall
        cpu_ratio = best["tool"][1] / floor_cpu if floor_cpu > 0 else float("inf")
        if max(wall_ratio, cpu_ratio) > goal:
            missed.append(f"{name} on {base}")
        kind = "random letters" if base.startswith("random") else "chat words"
        print(f"{name:14} {kind + ', ' + sizes[base]:28} "
              f"{os.path.getsize(source) / 1e6:6.1f} {os.path.getsize(output) / 1e6:6.1f} "
              f"{best['tool'][0] * 1e3:8.1f} {floor_wall * 1e3:7.1f} {wall_ratio:5.2f} "
              f"{best['tool'][1] * 1e3:8.1f} {floor_cpu * 1e3:7.1f} {cpu_ratio:5.2f}",
              flush=True)
print("goals (fade at most 1.5, the others at most 5):",
      "missed by " + ", ".join(missed) if missed else "all met")
sys.exit(1 if missed else 0)
PY
