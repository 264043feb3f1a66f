#!/bin/sh
# Runs the built fader executable the way a person would; the second argument
# is the version it must tell.
fader="$1"
version="$2"
fail=0
check() {
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n  got:      %s\n  expected: %s\n' "$1" "$2" "$3"
        fail=1
    fi
}

check "argument" "$("$fader" fade --colors '#000000,#FF0000' abcd)" \
    "<Font Color=#400000>a<Font Color=#800000>b<Font Color=#BF0000>c<Font Color=#FF0000>d"
check "stdin lines" "$(printf 'ab\nx' | "$fader" fade --colors '&H0000FF,&HFF0000')" \
    "$(printf '<Font Color=#800080>a<Font Color=#0000FF>b\n<Font Color=#0000FF>x')"
check "dash text" "$("$fader" fade --colors '#000000,#000000' -- -x)" \
    "<Font Color=#000000>-<Font Color=#000000>x"

"$fader" fade --help | grep -q 'usage: fader fade'
check "help" "$?" "0"
check "version" "$("$fader" --version)" "fader $version"
check "effect argument" "$("$fader" effect slang -- 'You are')" "jo0 be"
check "effect stdin lines" "$(printf 'a b\nc\n' | "$fader" effect count)" "$(printf '2\n1')"
check "show through a pipe" \
    "$("$fader" fade --colors '#000000,#0000FF' hello | "$fader" show)" "hello"
if command -v script >/dev/null 2>&1; then
    # On a terminal each character comes in its own color, on white.
    shown="$(NO_COLOR= script -qec "'$fader' show '<Font Color=#000033>h<Font Color=#0000FF>i'" /dev/null |
        od -An -c | tr -d ' \n')"
    check "show on a terminal" "$shown" \
        "033[0;38;2;0;0;51;48;2;255;255;255mh033[0;38;2;0;0;255;48;2;255;255;255mi033[0m\\r\\n"
    # NO_COLOR set to a value leaves the colors out, on a terminal too.
    shown="$(NO_COLOR=1 script -qec "'$fader' show '<Font Color=#000033>h<Font Color=#0000FF>i'" /dev/null |
        od -An -c | tr -d ' \n')"
    check "show on a terminal with NO_COLOR" "$shown" "hi\\r\\n"
fi
exit $fail
