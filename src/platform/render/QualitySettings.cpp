/*
 * Keeps the quality values in one function-local static. Getters read it directly, while setters
 * go through changing(), which first makes sure an engine reset will restore the defaults.
 */
#include "platform/render/QualitySettings.h"

#include "platform/core/Mathf.h"
#include "platform/render/RenderSystem.h"

namespace {

struct State {
    int antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::All;
    int level = 3;
};

State& state() {
    static State s;
    return s;
}

State& changing() {
    RenderSystem::EnsureRegistered();
    return state();
}

}  // namespace

int QualitySettings::antiAliasing() {
    return state().antiAliasing;
}

void QualitySettings::setAntiAliasing(int samples) {
    int valid = 0;
    // Keeps the largest step not above the request: 6 passes 2 and 4 but not 8, giving 4; a
    // negative count passes none and gives 0.
    for (const int step : {2, 4, 8}) {
        if (samples >= step) {
            valid = step;
        }
    }
    changing().antiAliasing = valid;
}

ShadowQuality QualitySettings::shadows() {
    return state().shadows;
}
void QualitySettings::setShadows(ShadowQuality quality) {
    changing().shadows = quality;
}
int QualitySettings::qualityLevel() {
    return state().level;
}
void QualitySettings::setQualityLevel(int level) {
    changing().level = Mathf::Clamp(level, 0, kLevelCount - 1);
}

void QualitySettings::Reset() {
    state() = State();
}
