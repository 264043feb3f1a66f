# Sourced by the scripts that build or run the program: how each build tree
# is configured, and whether the i686 programs can run here.

# Configures a build tree: "native" in build/, "win64" or "win32" in
# build-TREE/ with the MinGW cross compiler. Further arguments go to cmake.
configure_tree() {
    local tree=$1
    shift
    case "$tree" in
        native) cmake -S . -B build -DFADER_WERROR=ON "$@" ;;
        win64 | win32)
            local arch=x86_64
            [ "$tree" = win64 ] || arch=i686
            cmake -S . -B "build-$tree" -DFADER_WERROR=ON -DFADER_BUILD_BENCH=OFF \
                -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-"$arch".cmake "$@"
            ;;
        *) echo "configure_tree: no tree $tree" >&2; return 2 ;;
    esac
}

# Whether the i686 programs run here: Wine's 32-bit loader under qemu's
# user-mode emulation. Where the emulation cannot be set up, prints that
# WHAT is skipped and why, and fails; where the loader does not run under it,
# stops the script.
i386_runs() {
    local what=$1 probe status=0
    probe=$(scripts/i386-emulation.sh /usr/lib/wine/wine --version 2>&1) || status=$?
    case "$status" in
        0) return 0 ;;
        77) echo "SKIPPED: $what. $probe"; return 1 ;;
        *) echo "$0: the 32-bit Wine loader does not run under emulation: $probe" >&2; exit 1 ;;
    esac
}
