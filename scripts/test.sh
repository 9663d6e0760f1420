#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first a normal build, then the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
summary=$(mktemp)
ctest_log=$(mktemp)
trap 'rm -f "$summary" "$ctest_log"' EXIT

# ctest's own closing line is kept for the summary at the end.
run_ctest() {
  ctest "$@" | tee "$ctest_log"
  grep -E 'tests passed, [0-9]+ tests failed out of' "$ctest_log" >>"$summary"
}

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
run_ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

echo "== sanitizers: address, undefined behaviour"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIVOX_SANITIZE=ON \
  -DTRIVOX_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

echo "== fuzzing"
scripts/fuzz.sh "${TRIVOX_FUZZ_SECONDS:-30}"

passed=0
failed=0
while read -r line; do
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  failures=$(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - failures))
  failed=$((failed + failures))
done <"$summary"
echo "Normal and sanitizer builds together:"
echo "tests: $passed passed, $failed failed"
