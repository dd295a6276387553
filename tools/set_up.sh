# Shared by play.sh and test.sh, which source it from the project's folder.

install_missing_packages() {
    local wanted missing
    wanted=$(sed '/^#/d; /^$/d' packages.txt | sort)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so install the equivalents of packages.txt yourself." >&2
        return
    fi
    # shellcheck disable=SC2086
    missing=$(comm -23 <(echo "$wanted") <(dpkg-query -Wf '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    local as_root=()
    echo "Installing:" $missing
    if [ "$(id -u)" != 0 ]; then
        echo "That needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER TARGET...
build() {
    local preset=$1 folder=$2
    shift 2
    # Without this, ccache gives up on every file that uses the precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$folder" "$@"
}
