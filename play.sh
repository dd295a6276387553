#!/usr/bin/env bash
# Installs what is missing, builds, bakes the content and opens Mibbo.
#   ./play.sh --build-only    stops before the window
#   ./play.sh --help          lists the app's own options, which are passed on
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")

build_only=false
options=()
for option in "$@"; do
    if [ "$option" = --build-only ]; then build_only=true; else options+=("$option"); fi
done

(
    cd "$project"
    source tools/set_up.sh
    install_missing_packages
    build release build programs content
) >&2

$build_only || exec "$project/build/bin/mibbo" "${options[@]}"
