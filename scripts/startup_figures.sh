#!/usr/bin/env bash
# Prints the start-up of the window against its floor, medians of RUNS launches each (default 15),
# taken in turn: the time from launch until the window is mapped on the screen and until its first
# frame is painted there, and the resident memory then. The floor is an empty main window with one label and one menu, started by the same
# harness (build/bench/window_mapped). Runs under a virtual X server with a window manager
# (Debian's xvfb and openbox).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
harness=build/bench/window_mapped
[[ -x $harness ]] || { echo "build the harness first: ninja -C build window_mapped" >&2; exit 1; }
work=$(mktemp -d)
on_exit() { rm -rf "$work"; }
source scripts/virtual_display.sh

launch() { TRIVOX_LAUNCHED_NS=$(date +%s%N) "$harness" "$@" 2>/dev/null; }
launch >/dev/null # the first launch reads the libraries from disk; later ones find them cached
for _ in $(seq "$runs"); do
    launch >>"$work/window"
    launch --empty >>"$work/empty"
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { cut -d' ' -f"$1" "$work/$2" | median; }
awk -v wm="$(column 1 window)" -v em="$(column 1 empty)" -v wp="$(column 2 window)" \
    -v ep="$(column 2 empty)" -v wk="$(column 3 window)" -v ek="$(column 3 empty)" -v n="$runs" 'BEGIN {
    printf "medians of %d launches each, the window against an empty window:\n", n
    printf "  launch to mapped on screen:    %5.1f ms against %5.1f ms: %.2f x\n", wm, em, wm / em
    printf "  launch to first painted frame: %5.1f ms against %5.1f ms: %.2f x\n", wp, ep, wp / ep
    printf "  resident memory then: %.1f MiB against %.1f MiB: floor + %.1f MiB\n", wk / 1024, ek / 1024, (wk - ek) / 1024
}'
