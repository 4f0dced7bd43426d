#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The time the lines of force add to a redraw, as a user of voltaria-render
# sees it: for the dipole, the two positive charges and the quadrupole at
# 1920 x 1000, the median of 5 runs with --lines less the median of 5
# without, in wall-clock and in CPU time (user + system). Compare it with
# bench_redraw's plainPort, the one-thread extended-precision reference.
#   bench/tracing_time.sh [RENDER] [more voltaria-render options, e.g. --threads 1]
set -euo pipefail
render=${1:-build/bin/voltaria-render}
shift || true

median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }
# Wall-clock and CPU milliseconds of one run, on one line (time's own wall
# clock counts only hundredths of a second).
run() {
    local start cpu end
    start=$(date +%s%N)
    cpu=$(/usr/bin/time -f '%U %S' "$render" "$@" 2>&1 >/dev/null | awk '{ printf "%d", ($1 + $2) * 1000 }')
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $cpu"
}
measure() {
    local runs
    runs=$(for _ in 1 2 3 4 5; do run "$@"; done)
    echo "$(cut -d' ' -f1 <<<"$runs" | median) $(cut -d' ' -f2 <<<"$runs" | median)"
}

for config in 2 3 4; do
    read -r onWall onCpu < <(measure --size 1920x1000 --config "$config" --lines "$@")
    read -r offWall offCpu < <(measure --size 1920x1000 --config "$config" "$@")
    echo "configuration $config: tracing $((onWall - offWall)) ms, CPU $((onCpu - offCpu)) ms"
done
