#!/usr/bin/env bash
# Writes a PNG of every screen of the screen tour at 1280 x 720 for a person to look at:
#   scripts/capture_screens.sh [out folder] [language: en ko ja zh tw] [screen ...]
# Each screen is reached in the window as a player reaches it (the scene
# ScreenTour_<screen>_<language>), under Xvfb when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screens}
lang=${2:-en}
shift $(($# > 2 ? 2 : $#))
bin=build/default/app/tovarix
[ -x "$bin" ] || { echo "build the game first (cmake --build --preset default)" >&2; exit 1; }
screens=("$@")
if [ ${#screens[@]} -eq 0 ]; then
    screens=(Menu Settings0 Settings1 Settings2 Settings3 SettingsVideoOn GameGuide GateGuide Setup0 Setup1 Setup2
             Loading Board CourtPlay CourtBanner CourtResult CourtToast ResultList ScoreCard ExitDialog
             Practice PracticeResult PracticeOptions Statistics Information Replay ReplayStopped Pairing Assignment
             SensorPlay GolfLongDrive GolfPuttingPractice GolfPuttingGreen GolfMiniShort GolfMiniLong)
fi
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x720x24" "$@"; fi
}
for screen in "${screens[@]}"; do
    rm -rf "${data:?}"/*
    # The tour saves the screen in the frame it is up and ends the run; --frames only bounds it.
    rm -f "$out/${screen}_${lang}.png"
    TOVARIX_SCREEN_TOUR_CAPTURE="$out/${screen}_${lang}.png" \
        run "$bin" --data "$data" --storage-root "$data" --camera synthetic \
        --scene "ScreenTour_${screen}_${lang}" --frames "${FRAMES:-3000}" >/dev/null 2>&1 ||
        echo "$screen: the run failed" >&2
    [ -f "$out/${screen}_${lang}.png" ] || echo "$screen: not reached" >&2
    echo "$out/${screen}_${lang}.png"
done
