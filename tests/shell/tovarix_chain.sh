#!/bin/sh
# Runs the program headless on an empty data folder and a storage root without removable
# storage: it must write the default option and language files, pass the update chain, open
# the main menu (which leaves the course loader's two scratch folders in the play tree) and end
# with status 0 at its frame limit, which lies far beyond the chain's length.
# Usage: tovarix_chain.sh <tovarix binary>
set -u
binary=$1
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
mkdir -p "$top/data" "$top/root"
"$binary" --headless --frames 1500 --data "$top/data" --storage-root "$top/root" 2>"$top/log"
status=$?
fail() {
    echo "tovarix_chain: $1" >&2
    cat "$top/log" >&2
    exit 1
}
[ "$status" -eq 0 ] || fail "exit status $status"
for folder in Loading PackageExport; do
    [ -d "$top/data/CourseData/$folder" ] || fail "no scratch folder CourseData/$folder"
done
[ "$(wc -l < "$top/data/Option.txt")" -eq 126 ] || fail "no option file of 126 lines"
[ -s "$top/data/LangMode.txt" ] || fail "no language file"
exit 0
