#!/usr/bin/env bash
# Installs what is missing, builds, and starts the tool connected to the simulated unit, so that it
# can be tried without hardware. Extra arguments go to the tool; a --port among them chooses
# another port (or the virtual unit with faults: --port sim:silent).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [[ ! -x build/src/trivox ]]; then
  echo "The window is not built yet; the command-line tool and the tests are."
  exit 0
fi
port=(--port sim)
for argument in "$@"; do
  if [[ $argument == --port || $argument == --simulated ]]; then
    port=()
  fi
done
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found; starting under a virtual X server (xvfb-run)."
  exec xvfb-run -a build/src/trivox "${port[@]}" "$@"
fi
exec build/src/trivox "${port[@]}" "$@"
