#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a src/ folder that comes later in the layer
# order (docs/ARCHITECTURE.md), and names each such include. A folder may include itself and
# every folder before it; content/ and app/ sit on top and may include everything.
set -euo pipefail
cd "$(dirname "$0")/.."
order=(platform model services shell swing sensor play gateball_ai gateball golf hud ui devtools)

declare -A rank
for i in "${!order[@]}"; do
    rank[${order[$i]}]=$i
done

# A src/ folder missing from the order has no place to be checked against.
for dir in src/*/; do
    name=$(basename "$dir")
    if [[ -z ${rank[$name]+set} ]]; then
        echo "check_layers: src/$name has no place in the layer order" >&2
        exit 1
    fi
done

mapfile -t files < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [[ ${#files[@]} -eq 0 ]]; then
    echo "check_layers: no source files found" >&2
    exit 1
fi

bad=0
checked=0
for f in "${files[@]}"; do
    from=${f#src/}
    from=${from%%/*}
    while IFS=: read -r line text; do
        [[ $text =~ \"([^\"]+)\" ]] || continue
        target=${BASH_REMATCH[1]}
        to=${target%%/*}
        [[ $target == */* && -n ${rank[$to]+set} ]] || continue
        checked=$((checked + 1))
        if ((rank[$to] > rank[$from])); then
            echo "check_layers: $f:$line includes $target ($to comes after $from)" >&2
            bad=$((bad + 1))
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f" || true)
done
if ((bad != 0)); then
    echo "check_layers: $bad includes point up the layer order" >&2
    exit 1
fi
echo "check_layers: ${#files[@]} files, $checked includes between src/ folders, all pointing down"
