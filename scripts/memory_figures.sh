#!/usr/bin/env bash
# Prints the resident memory, once a minute for MINUTES minutes (default 30), of the window
# polling its virtual unit with the engine running and the ride log recording, and of
# `trivox-cli monitor --csv` logging the same kind of unit, side by side; then the growth of each
# after its first minute. Runs the window under a virtual X server with a window manager
# (Debian's xvfb and openbox).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-30}
window=build/bench/window_memory
cli=build/src/trivox-cli
[[ -x $window && -x $cli ]] || { echo "build first: ninja -C build window_memory trivox-cli" >&2; exit 1; }
work=$(mktemp -d)
on_exit() { kill ${cliPid:-} 2>/dev/null || true; rm -rf "$work"; }
source scripts/virtual_display.sh

"$cli" monitor --port sim --csv >"$work/cli.csv" &
cliPid=$!
"$window" "$((minutes + 1))" "$work/ride.csv" >"$work/window.txt" 2>/dev/null &
windowPid=$!

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo -; }
echo "minute  window kB  trivox-cli kB"
printf "%6d  %9s  %13s\n" 0 "$(rss $windowPid)" "$(rss $cliPid)" | tee "$work/table"
for minute in $(seq "$minutes"); do
    sleep 60
    printf "%6d  %9s  %13s\n" "$minute" "$(rss $windowPid)" "$(rss $cliPid)" | tee -a "$work/table"
done
kill "$windowPid" "$cliPid" 2>/dev/null || true
wait "$windowPid" 2>/dev/null || true
awk 'NR == 2 {w = $2; c = $3} END {
    printf "growth after minute 1: window %+d kB, trivox-cli %+d kB\n", $2 - w, $3 - c }' \
    "$work/table"
echo "ride log rows: $(($(wc -l <"$work/ride.csv") - 1)), trivox-cli rows: $(($(wc -l <"$work/cli.csv") - 1))"
