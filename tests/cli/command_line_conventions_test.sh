#!/bin/bash
# The conventions of the command line, checked on the built fader: for each
# case, the exit status and all that it writes to standard error.
#   command_line_conventions_test.sh FADER VERSION [MEMORY_LIMIT_KB]
# Without a memory limit (a sanitized build reserves memory of its own) the
# cases of huge lines are left out.
export fader="$1" version="$2"
memory_limit="${3:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export lines="$work/lines"
yes 'hello world, this is a line of chat' | head -n 5000 >"$lines"
colors="--colors '#000000,#FFFFFF'"
fail=0

# row STATUS STDERR COMMAND: COMMAND, run by bash, exits with STATUS and
# writes STDERR (with \n between lines; empty for nothing).
row() {
    bash -c "$3" >/dev/null 2>"$work/err"
    local status=$?
    local err expected
    err=$(cat "$work/err")
    expected=$(printf '%b' "$2")
    if [ "$status" != "$1" ] || [ "$err" != "$expected" ]; then
        printf 'FAIL %s\n  status %s, expected %s\n  stderr:   %s\n  expected: %s\n' \
            "$3" "$status" "$1" "$err" "$expected"
        fail=1
    fi
}

# A usage error: one line of what is wrong, one of where the help is; 2.
row 2 "fader fade: 'red' is not a color: write #RRGGBB or &H followed by up to eight hex digits (&H00BBGGRR)\nTry 'fader fade --help'." \
    "\"\$fader\" fade --colors red,blue hi"
row 2 "fader fade: --colors is required\nTry 'fader fade --help'." "\"\$fader\" fade hi"
row 2 "fader show: unknown option '--colors'\nTry 'fader show --help'." "\"\$fader\" show --colors x"
row 2 "fader effect: unknown effect 'shout'\nTry 'fader effect --help'." "\"\$fader\" effect shout hi"
row 2 "fader: unknown command 'paint'\nTry 'fader --help'." "\"\$fader\" paint"
row 2 "fader: name a command: fade, effect or show\nTry 'fader --help'." "\"\$fader\""

# Text a command refuses: one line naming it; 2.
row 2 "fader fade: line 2 is longer than 32767 characters" \
    "printf 'ok\n%*s\n' 40000 x | \"\$fader\" fade $colors"
if [ -n "$memory_limit" ]; then
    # 300 MB of one line is refused before it is held...
    row 2 "fader fade: line 1 is longer than 32767 characters" \
        "ulimit -v $memory_limit; head -c 300000000 /dev/zero | tr '\0' x | \"\$fader\" fade $colors"
    # ... and where no length is refused, running out of memory is said.
    row 1 "fader effect: out of memory" \
        "ulimit -v $memory_limit; head -c 300000000 /dev/zero | tr '\0' x | \"\$fader\" effect flip"
fi

# Output that cannot be written: said; 1. A closed pipe ends the run
# quietly: by SIGPIPE (141 in the shell), or where that is ignored, by 1.
row 1 "fader fade: write error: No space left on device" "\"\$fader\" fade $colors hi >/dev/full"
row 1 "fader effect: write error: No space left on device" \
    "\"\$fader\" effect count <\"\$lines\" >/dev/full"
row 1 "fader: write error: No space left on device" "\"\$fader\" --help >/dev/full"
row 141 "" "\"\$fader\" fade $colors <\"\$lines\" | head -c1; exit \${PIPESTATUS[0]}"
row 1 "" "trap '' PIPE; \"\$fader\" fade $colors <\"\$lines\" | head -c1; exit \${PIPESTATUS[0]}"

# Input that cannot be read: said, as cat says it; 1.
row 1 "fader fade: read error: Is a directory" "\"\$fader\" fade $colors </"
row 1 "fader show: read error: Bad file descriptor" "\"\$fader\" show <&-"

# Ill-formed UTF-8 comes out as one U+FFFD per ill-formed sequence, as the
# help says.
row 0 "" "test \"\$(printf 'a\340\200b\360\237\230' | \"\$fader\" show | od -An -tx1 | tr -d ' \n')\" = 61efbfbdefbfbd62efbfbd0a"
row 0 "" "\"\$fader\" effect --help | grep -q 'U+FFFD'"

# Help and version.
row 0 "" "\"\$fader\" show --help | grep -q '^Exit status: 0 on success, 1 when'"
row 0 "" "test \"\$(\"\$fader\" -V)\" = \"fader \$version\""
exit $fail
