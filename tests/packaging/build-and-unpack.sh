#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build tree into a fresh folder and
# unpacks it there as dpkg would, into root/.
#   build-and-unpack.sh CPACK CPACK_CONFIG FOLDER
set -eu
cpack=$1 config=$2 folder=$3
rm -rf "$folder"
mkdir -p "$folder"
"$cpack" --config "$config" -B "$folder" >"$folder/cpack.log" 2>&1 || {
    cat "$folder/cpack.log"
    exit 1
}
set -- "$folder"/voltaria_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "expected one package in $folder, found: $*"; exit 1; }
dpkg-deb -x "$1" "$folder/root"
echo "unpacked $1"
