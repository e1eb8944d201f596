#!/bin/sh
# A run started on a named scene keeps the files its scene saves in the data folder it was
# given, not in the user's default one.
bin=$1
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
mkdir -p "$d/data" "$d/storage"
HOME="$d/home" XDG_DATA_HOME="$d/home/.local/share" \
    "$bin" --headless --frames 5 --data "$d/data" --storage-root "$d/storage" --scene PopMsgHitMode \
    || exit 1
test -f "$d/data/Option.txt" || { echo "the scene's save is not in the data folder"; exit 1; }
if [ -e "$d/home" ]; then
    echo "the run wrote under HOME:"; find "$d/home"; exit 1
fi
