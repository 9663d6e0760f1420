#!/usr/bin/env bash
# Prints the resident memory and the CPU share of the running window while it polls the virtual
# unit, measured from /proc over SECONDS (default 60). Starts the tool under a virtual X server.
# With --pty the unit is trivox-sim on a pseudo-terminal, reached through the real serial port
# by its device path; otherwise the unit built into the tool. With --reconnecting the window
# reaches trivox-sim through a link standing for the adapter's stable name, trivox-sim is stopped
# after start-up, and the figure is the window's share while it looks for the lost port (the loss's
# box left open, as on a desk nobody is at); then trivox-sim starts on a new pseudo-terminal behind
# the same link, and the time until the window holds it open again is printed too. With --empty
# the figures are the floor's: an empty main window with one label and one menu, in the same
# harness; with --empty-ticking, the same window woken every 55 ms by a timer that does nothing,
# which is what the wake-ups of the link's tick cost by themselves. A window manager (openbox) runs
# beside the window when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
pty=false
reconnecting=false
empty=false
ticking=false
if [[ ${1:-} == --empty ]]; then
    empty=true
    shift
elif [[ ${1:-} == --empty-ticking ]]; then
    empty=true
    ticking=true
    shift
elif [[ ${1:-} == --pty ]]; then
    pty=true
    shift
elif [[ ${1:-} == --reconnecting ]]; then
    pty=true
    reconnecting=true
    shift
fi
seconds=${1:-60}
tool=build/src/trivox
[[ -x $tool ]] || { echo "build the tool first: ninja -C build trivox" >&2; exit 1; }

connection=(--port sim)
unit="the virtual unit in memory"
doing="polling"
if $empty; then
    tool=build/bench/window_mapped
    [[ -x $tool ]] || { echo "build the harness first: ninja -C build window_mapped" >&2; exit 1; }
    connection=(--empty --stay)
    unit="nothing (the floor: an empty main window)"
    doing="showing"
    if $ticking; then
        connection+=(--ticking)
        unit="nothing (an empty main window woken every 55 ms, as by the link's tick)"
    fi
fi
if $pty; then
    simout=$(mktemp)
    names=$(mktemp -d)
    start_sim() {
        : >"$simout"
        build/src/trivox-sim >"$simout" &
        sim=$!
        for _ in $(seq 50); do
            [[ -s $simout ]] && break
            sleep 0.1
        done
        device=$(head -n 1 "$simout")
        ln -sfn "$device" "$names/usb-unit"
    }
    trap 'kill $sim 2>/dev/null || true; rm -rf "$simout" "$names"' EXIT
    start_sim
    connection=(--port "$device")
    unit="trivox-sim on $device"
    if $reconnecting; then
        connection=(--port "$names/usb-unit")
        unit="trivox-sim, stopped, behind $names/usb-unit"
        doing="reconnecting to"
    fi
fi

pidfile=$(mktemp)
xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c '(command -v openbox && openbox &) >/dev/null 2>&1; sleep 0.5
           echo $$ > "$0"; exec "$@"' "$pidfile" "$tool" "${connection[@]}" >/dev/null 2>&1 &
runner=$!
for _ in $(seq 50); do
    [[ -s $pidfile ]] && break
    sleep 0.1
done
pid=$(cat "$pidfile")
sleep 3 # start-up and the first frames
if $reconnecting; then
    kill "$sim"
    wait "$sim" 2>/dev/null || true
    sleep 2 # the loss noticed, its box open
fi

# Nanoseconds on a CPU, all threads: the scheduler's own account. The clock-tick counts of
# /proc/PID/stat only sample, and a process that wakes briefly 18 times a second is charged
# by chance.
ticks() { cat /proc/"$pid"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }
start=$(ticks)
sleep "$seconds"
end=$(ticks)
rss=$(awk '/^VmRSS:/ {print $2, $3}' "/proc/$pid/status")
reopen=""
if $reconnecting; then
    start_sim
    began=$(date +%s%N)
    for _ in $(seq 500); do
        if ls -l "/proc/$pid/fd" 2>/dev/null | grep -q -- "-> $device\$"; then
            reopen=$((($(date +%s%N) - began) / 1000000))
            break
        fi
        sleep 0.01
    done
fi

kill "$pid"
wait "$runner" 2>/dev/null || true
rm -f "$pidfile"
awk -v used="$((end - start))" -v s="$seconds" -v rss="$rss" -v unit="$unit" \
    -v doing="$doing" 'BEGIN {
    printf "resident memory: %s\n", rss
    printf "CPU while %s %s: %.2f %% of one core over %d s\n",
           doing, unit, 100 * used / 1e9 / s, s
}'
if $reconnecting; then
    echo "port open again ${reopen:-(not within 5 s)} ms after trivox-sim came back"
fi
