#!/usr/bin/env bash
# Builds the picture generator and draws the guides' pictures into content/assets
# (03_GameGuide/ and 05_GateBallGuide/), under Xvfb when there is no display. JOBS sets how
# many compile jobs run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
cmake --preset default
cmake --build --preset default -j "$JOBS" --target tovarix_guide_pictures
run=(build/default/app/tovarix_guide_pictures content/assets)
if [ -n "${DISPLAY:-}" ]; then
    "${run[@]}"
else
    xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}"
fi
