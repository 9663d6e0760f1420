#!/usr/bin/env bash
# Prints the resident memory and the CPU share of the running window while it polls the virtual
# unit, measured from /proc over SECONDS (default 60). Starts the tool under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tool=build/src/trivox
[[ -x $tool ]] || { echo "build the tool first: ninja -C build trivox" >&2; exit 1; }

pidfile=$(mktemp)
trap 'rm -f "$pidfile"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c 'echo $$ > "$0"; exec "$1" --simulated' "$pidfile" "$tool" >/dev/null 2>&1 &
runner=$!
for _ in $(seq 50); do
    [[ -s $pidfile ]] && break
    sleep 0.1
done
pid=$(cat "$pidfile")
sleep 3 # start-up and the first frames

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks)
sleep "$seconds"
end=$(ticks)
rss=$(awk '/^VmRSS:/ {print $2, $3}' "/proc/$pid/status")

kill "$pid"
wait "$runner" 2>/dev/null || true
awk -v used="$((end - start))" -v hz="$hz" -v s="$seconds" -v rss="$rss" 'BEGIN {
    printf "resident memory: %s\n", rss
    printf "CPU while polling the virtual unit: %.2f %% of one core over %d s\n",
           100 * used / hz / s, s
}'
