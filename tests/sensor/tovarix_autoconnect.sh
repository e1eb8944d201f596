#!/bin/sh
# Runs the program headless with its simulated sensors, sensor play on in "/Option.txt" and
# "/BluetoothM.txt" naming A0000001: the supervisor must connect that sensor by itself and make
# it the active one. A first short run writes the default option file, whose line 111 is the
# sensor-play switch.
# Usage: tovarix_autoconnect.sh <tovarix binary>
set -u
binary=$1
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
mkdir -p "$top/data" "$top/root"
fail() {
    echo "tovarix_autoconnect: $1" >&2
    cat "$top/log" >&2
    exit 1
}
"$binary" --headless --frames 2 --data "$top/data" --storage-root "$top/root" 2>"$top/log" ||
    fail "the first run failed"
sed -i '111s/.*/True/' "$top/data/Option.txt"
printf 'A0000001\n5C:F3:70:00:00:01\n' >"$top/data/BluetoothM.txt"
# The main menu comes after about 2 s; the connection about 11 s later.
"$binary" --headless --sensor sim --frames 1500 --data "$top/data" --storage-root "$top/root" \
    2>"$top/log"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q 'Main Senser : 자동연결 \[성공\]  SenName : A0000001 SenAddress : 5C:F3:70:00:00:01' \
    "$top/log" || fail "A0000001 was not connected"
grep -q 'Main Senser : active sensor 5C:F3:70:00:00:01' "$top/log" ||
    fail "A0000001 was not made active"
[ "$(cat "$top/data/BluetoothM.txt")" = "$(printf 'A0000001\n5C:F3:70:00:00:01')" ] ||
    fail "the registry file changed"
exit 0
