#!/usr/bin/env bash
# Prints the median wall time of whole trivox-cli read, verify and program processes over RUNS
# runs (default 10), against the virtual unit built into the tool (--port sim) and against
# trivox-sim on a pseudo-terminal, on an idle machine and with two processes spinning on the CPU.
# TRIVOX_CLI names another trivox-cli to measure (an older build, say).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
cli=${TRIVOX_CLI:-build/src/trivox-cli}
sim=build/src/trivox-sim
[[ -x $cli && -x $sim ]] || { echo "build first: ninja -C build trivox-cli trivox-sim" >&2; exit 1; }

work=$(mktemp -d)
busy=()
simpid=""
trap 'kill ${busy[@]+"${busy[@]}"} $simpid 2>/dev/null || true; rm -rf "$work"' EXIT
"$sim" >"$work/sim.out" &
simpid=$!
for _ in $(seq 50); do
    [[ -s $work/sim.out ]] && break
    sleep 0.1
done
device=$(head -n 1 "$work/sim.out")
"$cli" read --port sim -o "$work/set.ign" >/dev/null

# The median of runs of the command, in milliseconds.
median_ms() {
    if command -v hyperfine >/dev/null; then
        hyperfine -N --warmup 1 --runs "$runs" --export-json "$work/h.json" "$*" \
            >/dev/null 2>"$work/h.err" || { cat "$work/h.err" >&2; return 1; }
        jq '.results[0].median * 1000 | round' "$work/h.json"
        return
    fi
    for _ in $(seq "$runs"); do
        began=$(date +%s%N)
        "$@" >/dev/null
        echo $((($(date +%s%N) - began) / 1000000))
    done | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

printf "%-8s %-12s %-8s %s\n" load port command "median ms"
for load in idle busy; do
    if [[ $load == busy ]]; then
        for _ in 1 2; do
            (while :; do :; done) &
            busy+=($!)
        done
    fi
    for port in sim "$device"; do
        for command in read verify program; do
            file=()
            [[ $command == read ]] || file=("$work/set.ign")
            ms=$(median_ms "$cli" "$command" --port "$port" "${file[@]}")
            printf "%-8s %-12s %-8s %s\n" "$load" "$port" "$command" "$ms"
        done
    done
done
