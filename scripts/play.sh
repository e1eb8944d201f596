#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments are passed on to tovarix. JOBS sets how many
# compile jobs run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$JOBS" --target tovarix
exec build/default/app/tovarix "$@"
