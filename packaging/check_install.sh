#!/usr/bin/env bash
# Installs the build into a temporary folder, moves it, and plays it from there.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
desktop-file-validate "$work"/moved/share/applications/*.desktop
appstreamcli validate --no-net "$work"/moved/share/metainfo/*.xml
"$work/moved/bin/mibbo" --version

# With no display to open a window on, the driver plays the installed libraries and content instead.
home=$work/moved/lib/mibbo
cp "$build/bin/mibbo-drive" "$home/bin"
cp "$build/lib/libmibbo_drive.so" "$home/lib"
echo 'until scene Title_Scene' | LD_LIBRARY_PATH=$home/lib "$home/bin/mibbo-drive" --data-dir "$work/data"
