#!/bin/sh
# Runs the program headless with its simulated sensors, sensor play on in "/Option.txt" and
# "/BluetoothM.txt" naming A0000001: the supervisor must connect that sensor by itself and make
# it the active one. A first short run writes the default option file, whose line 111 is the
# sensor-play switch. Given a frame count (a long run), the process's thread count and address
# space must also stay flat once the sensor is active: the watchdog replaces no live worker,
# whatever the frame rate.
# Usage: tovarix_autoconnect.sh <tovarix binary> [frames]
set -u
binary=$1
frames=${2:-1500}
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
mkdir -p "$top/data" "$top/root"
fail() {
    echo "tovarix_autoconnect: $1" >&2
    tail -n 40 "$top/log" >&2
    exit 1
}
"$binary" --headless --frames 2 --data "$top/data" --storage-root "$top/root" 2>"$top/log" ||
    fail "the first run failed"
sed -i '111s/.*/True/' "$top/data/Option.txt"
printf 'A0000001\n5C:F3:70:00:00:01\n' >"$top/data/BluetoothM.txt"
# The main menu comes after about 2 s; the connection about 11 s later.
"$binary" --headless --sensor sim --frames "$frames" --data "$top/data" --storage-root "$top/root" \
    2>"$top/log" &
pid=$!
# Threads and address space (kB) of the process, sampled while it runs with the sensor active.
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
grep -q 'Main Senser : 자동연결 \[성공\]  SenName : A0000001 SenAddress : 5C:F3:70:00:00:01' \
    "$top/log" || fail "A0000001 was not connected"
grep -q 'Main Senser : active sensor 5C:F3:70:00:00:01' "$top/log" ||
    fail "A0000001 was not made active"
[ "$(cat "$top/data/BluetoothM.txt")" = "$(printf 'A0000001\n5C:F3:70:00:00:01')" ] ||
    fail "the registry file changed"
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
