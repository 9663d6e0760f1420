#!/usr/bin/env bash
# Prints the resident memory and the CPU share of the running window while it polls the virtual
# unit, measured from /proc over SECONDS (default 60). Starts the tool under a virtual X server.
# With --pty the unit is trivox-sim on a pseudo-terminal, reached through the real serial port
# by its device path; otherwise the unit built into the tool.
set -euo pipefail
cd "$(dirname "$0")/.."
pty=false
if [[ ${1:-} == --pty ]]; then
    pty=true
    shift
fi
seconds=${1:-60}
tool=build/src/trivox
[[ -x $tool ]] || { echo "build the tool first: ninja -C build trivox" >&2; exit 1; }

connection=(--port sim)
unit="the virtual unit in memory"
if $pty; then
    simout=$(mktemp)
    build/src/trivox-sim >"$simout" &
    sim=$!
    trap 'kill $sim 2>/dev/null || true; rm -f "$simout"' EXIT
    for _ in $(seq 50); do
        [[ -s $simout ]] && break
        sleep 0.1
    done
    device=$(head -n 1 "$simout")
    connection=(--port "$device")
    unit="trivox-sim on $device"
fi

pidfile=$(mktemp)
xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c 'echo $$ > "$0"; exec "$@"' "$pidfile" "$tool" "${connection[@]}" >/dev/null 2>&1 &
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
rm -f "$pidfile"
awk -v used="$((end - start))" -v hz="$hz" -v s="$seconds" -v rss="$rss" -v unit="$unit" 'BEGIN {
    printf "resident memory: %s\n", rss
    printf "CPU while polling %s: %.2f %% of one core over %d s\n",
           unit, 100 * used / hz / s, s
}'
