#!/usr/bin/env bash
# Sets up, checks the formatting, builds and runs every test: the default build with all
# tests, the thread tests again under ThreadSanitizer, and all tests and the fuzz targets under
# AddressSanitizer and UBSan (clang). Every stage fails when it finds no tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs" -L threads

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" -LE fuzz
# The fuzz runs write their inputs as files: on a tmpfs they get through more in the same time.
fuzz_tmp=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
TMPDIR="$fuzz_tmp" ctest --preset asan -j "$jobs" -L fuzz
rm -rf "$fuzz_tmp"
