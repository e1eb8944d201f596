#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments are passed on to tovarix.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target tovarix
exec build/default/app/tovarix "$@"
