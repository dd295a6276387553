#!/usr/bin/env bash
# Builds everything, checks the formatting and runs every test. Needs no display, sound card or network.
#   ./test.sh --sanitize      the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./test.sh -R Bath         other options go to ctest
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/set_up.sh
# Every picture is drawn as it is now.
export MIBBO_BAKE_DRAFT=0

install_missing_packages
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P "$(nproc)" -n 50 clang-format-19 --dry-run --Werror

folder=build
if [ "${1:-}" = --sanitize ]; then
    shift
    folder=build/sanitize
    # Baking under the sanitizers would take many minutes, and the tests of the baker cover it.
    build release build content
    build sanitize $folder
    ln -sfn ../share ../site $folder/
    export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-19 UBSAN_OPTIONS=print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/library_leaks.txt:print_suppressions=0"
else
    build release $folder all content
fi

ctest --test-dir $folder --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
