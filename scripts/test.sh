#!/usr/bin/env bash
# Sets up, checks the formatting, builds and runs every test: the default build with all
# tests, the thread tests again under ThreadSanitizer, and all tests and the fuzz targets under
# AddressSanitizer and UBSan (clang). Every stage fails when it finds no tests. JOBS sets how
# many compile and test jobs run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/check_layers.sh

cmake --preset default
cmake --build --preset default -j "$JOBS"
ctest --preset default -j "$JOBS"

cmake --preset tsan
cmake --build --preset tsan -j "$JOBS"
ctest --preset tsan -j "$JOBS" -L threads

cmake --preset asan
cmake --build --preset asan -j "$JOBS"
ctest --preset asan -j "$JOBS" -LE fuzz
# The fuzz runs write their inputs as files: on a tmpfs they get through more in the same time.
fuzz_tmp=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
TMPDIR="$fuzz_tmp" ctest --preset asan -j "$JOBS" -L fuzz
rm -rf "$fuzz_tmp"
