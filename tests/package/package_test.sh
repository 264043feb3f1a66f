#!/bin/bash
# Makes the build's zip the way `cmake --build <tree> --target package` does,
# checks that it holds exactly the shipped files in one folder named like the
# zip, unpacks it, and reads back what the programs carry (package_tests.exe)
# and what the command-line tool tells with --version.
#
#   package_test.sh CMAKE CPACK BUILD_DIR WORK_DIR ZIP VERSION CHECKER [EMULATOR...]
#
# EMULATOR is how the build runs its Windows programs.
set -euo pipefail
cmake=$1 cpack=$2 build=$3 work=$4 zip=$5 version=$6 checker=$7
shift 7
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/unpacked"
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack failed"
fi
[ -f "$work/$zip" ] || fail "no $zip; cpack made: $(cd "$work" && ls)"

folder=${zip%.zip}
(cd "$work" && "$cmake" -E tar tf "$zip") | grep -v '/$' | sort >"$work/listing.txt"
printf "$folder/%s\n" README.txt fader-cli.exe fader.exe fader_hook.dll | sort >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/listing.txt" || fail "$zip holds other files than those shipped"
echo "$zip holds:"
cat "$work/listing.txt"

(cd "$work/unpacked" && "$cmake" -E tar xf "../$zip")
programs=$work/unpacked/$folder
"$@" "$checker" "$programs" "$version"
# Wine's output goes to a file: its services would keep a pipe open.
"$@" "$programs/fader-cli.exe" --version >"$work/version.txt"
told=$(tr -d '\r' <"$work/version.txt")
[ "$told" = "fader $version" ] || fail "fader-cli.exe --version tells '$told', not 'fader $version'"
echo "fader-cli.exe --version: $told"
