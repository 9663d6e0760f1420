#!/usr/bin/env bash
# Prints the start-up of the window against its floor, medians of RUNS launches each (default 15),
# taken in turn: the time from launch to the first painted frame on the screen, and the resident
# memory then. The floor is an empty main window with one label and one menu, started by the same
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
window_ms=$(cut -d' ' -f1 "$work/window" | median)
empty_ms=$(cut -d' ' -f1 "$work/empty" | median)
window_kb=$(cut -d' ' -f2 "$work/window" | median)
empty_kb=$(cut -d' ' -f2 "$work/empty" | median)
awk -v w="$window_ms" -v e="$empty_ms" -v wk="$window_kb" -v ek="$empty_kb" -v n="$runs" 'BEGIN {
    printf "launch to first painted frame, median of %d: window %.1f ms, empty window %.1f ms: %.2f x\n", n, w, e, w / e
    printf "resident memory then: window %.1f MiB, empty window %.1f MiB: floor + %.1f MiB\n", wk / 1024, ek / 1024, (wk - ek) / 1024
}'
