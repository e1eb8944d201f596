#!/usr/bin/env bash
# Fails when a C++ source file differs from what clang-format (the repository's .clang-format)
# makes of it, and names the files.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src app content tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [[ ${#files[@]} -eq 0 ]]; then
    echo "check_format: no source files found" >&2
    exit 1
fi
bad=()
for f in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done
if [[ ${#bad[@]} -ne 0 ]]; then
    echo "check_format: not formatted (run clang-format -i): ${bad[*]}" >&2
    exit 1
fi
echo "check_format: ${#files[@]} files formatted"
