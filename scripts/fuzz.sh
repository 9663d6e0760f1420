#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default 30).
# New inputs go to fuzz/corpus/<target> (not committed); the committed seeds stay in fuzz/seeds.
# A dictionary fuzz/<target>.dict, when there is one, is passed with -dict.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
# Undefined behaviour must stop the run: the objects are built with recoverable UBSan checks,
# which otherwise print a line and go on, and the run would pass.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRIVOX_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"

status=0
for target in build-fuzz/fuzz/fuzz_*; do
  [[ -x "$target" ]] || continue
  name=$(basename "$target")
  corpus="fuzz/corpus/$name"
  seeds="fuzz/seeds/$name"
  artifacts="build-fuzz/artifacts/$name"
  mkdir -p "$corpus" "$seeds" "$artifacts"
  options=(-max_total_time="$seconds" -seed=1 -artifact_prefix="$artifacts/")
  if [[ -f "fuzz/$name.dict" ]]; then
    options+=(-dict="fuzz/$name.dict")
  fi
  echo "-- $name for ${seconds}s"
  if ! "$target" "${options[@]}" "$corpus" "$seeds" >"build-fuzz/$name.log" 2>&1; then
    echo "$name found a failure; see build-fuzz/$name.log and $artifacts"
    tail -40 "build-fuzz/$name.log"
    status=1
  else
    grep -E '^Done|#[0-9]+.*DONE' "build-fuzz/$name.log" | tail -1 || true
  fi
done
if ((status == 0)); then
  echo "fuzz: no failure"
fi
exit $status
