#!/bin/sh
# Runs the program headless for 100,000 frames with a registered simulated sensor: its thread
# count and address space stay flat (the watchdog replaces no live worker, whatever the frame
# rate), and it ends with status 0.
# Usage: tovarix_long_run.sh <tovarix binary>
set -u
binary=$1
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
mkdir -p "$top/data" "$top/root"
fail() {
    echo "tovarix_long_run: $1" >&2
    tail -n 20 "$top/log" >&2
    exit 1
}
"$binary" --headless --frames 2 --data "$top/data" --storage-root "$top/root" 2>"$top/log" ||
    fail "the first run failed"
sed -i '111s/.*/True/' "$top/data/Option.txt"
printf 'A0000001\n5C:F3:70:00:00:01\n' >"$top/data/BluetoothM.txt"
"$binary" --headless --sensor sim --frames 100000 --data "$top/data" --storage-root "$top/root" \
    2>"$top/log" &
pid=$!
# The process's threads and address space (kB), sampled while it runs.
first_threads=""
first_size=""
max_threads=0
max_size=0
while kill -0 "$pid" 2>/dev/null; do
    threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    size=$(awk '/^VmSize:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    if [ -n "$threads" ] && [ -n "$size" ] && grep -q 'active sensor' "$top/log"; then
        [ -n "$first_threads" ] || { first_threads=$threads; first_size=$size; }
        [ "$threads" -gt "$max_threads" ] && max_threads=$threads
        [ "$size" -gt "$max_size" ] && max_size=$size
    fi
    sleep 0.05
done
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q 'Main Senser : active sensor 5C:F3:70:00:00:01' "$top/log" ||
    fail "A0000001 was not made active"
if grep -q 'sensor worker stalled' "$top/log"; then
    fail "a live worker was replaced"
fi
if [ -n "$first_threads" ]; then
    [ "$max_threads" -le $((first_threads + 1)) ] ||
        fail "threads grew from $first_threads to $max_threads"
    [ "$max_size" -le $((first_size + 65536)) ] ||
        fail "address space grew from $first_size kB to $max_size kB"
fi
exit 0
