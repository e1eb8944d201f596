/*
 * Stores the scene-wide drawing values in one static State and computes fog visibility from them.
 * Getters copy values out of state(), while setters go through changing(). FogFactor picks a curve
 * by fog mode and reads only the fields that curve needs: start and end for linear fog, density
 * for the other two.
 */
#include "platform/render/RenderSettings.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/render/RenderSystem.h"

namespace {

struct State {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    std::shared_ptr<Material> skybox;
    Color skyTop{0.24f, 0.45f, 0.78f, 1.0f};
    Color skyBottom{0.72f, 0.82f, 0.92f, 1.0f};
};

State& state() {
    static State s;
    return s;
}

// Every change goes through here so the defaults come back on an engine reset.
State& changing() {
    RenderSystem::EnsureRegistered();
    return state();
}

}  // namespace

bool RenderSettings::fog() {
    return state().fog;
}
void RenderSettings::setFog(bool on) {
    changing().fog = on;
}
FogMode RenderSettings::fogMode() {
    return state().fogMode;
}
void RenderSettings::setFogMode(FogMode mode) {
    changing().fogMode = mode;
}
Color RenderSettings::fogColor() {
    return state().fogColor;
}
void RenderSettings::setFogColor(const Color& c) {
    changing().fogColor = c;
}
float RenderSettings::fogStartDistance() {
    return state().fogStart;
}
void RenderSettings::setFogStartDistance(float metres) {
    changing().fogStart = metres;
}
float RenderSettings::fogEndDistance() {
    return state().fogEnd;
}
void RenderSettings::setFogEndDistance(float metres) {
    changing().fogEnd = metres;
}
float RenderSettings::fogDensity() {
    return state().fogDensity;
}
void RenderSettings::setFogDensity(float density) {
    // The comparison is false for NaN as well, so NaN is also stored as 0.
    changing().fogDensity = density > 0.0f ? density : 0.0f;
}
Color RenderSettings::ambientLight() {
    return state().ambient;
}
void RenderSettings::setAmbientLight(const Color& c) {
    changing().ambient = c;
}
std::shared_ptr<Material> RenderSettings::skybox() {
    return state().skybox;
}
void RenderSettings::setSkybox(std::shared_ptr<Material> material) {
    changing().skybox = std::move(material);
}
Color RenderSettings::skyTopColor() {
    return state().skyTop;
}
void RenderSettings::setSkyTopColor(const Color& c) {
    changing().skyTop = c;
}
Color RenderSettings::skyBottomColor() {
    return state().skyBottom;
}
void RenderSettings::setSkyBottomColor(const Color& c) {
    changing().skyBottom = c;
}

float RenderSettings::FogFactor(float distance) {
    const State& s = state();
    if (!s.fog) {
        return 1.0f;
    }
    // Negative and NaN distances count as 0, which leaves both exponential modes at 1.
    const float d = distance > 0.0f ? distance : 0.0f;
    switch (s.fogMode) {
        case FogMode::Linear:
            // Equal ends would divide by zero below, so the fog becomes a hard edge: clear before
            // that distance, full from it on.
            if (s.fogEnd == s.fogStart) {
                return d < s.fogStart ? 1.0f : 0.0f;
            }
            // With the range 0..300, a distance of 75 gives 225 / 300 = 0.75; the clamp holds the
            // result at 1 before the start and 0 past the end.
            return Mathf::Clamp01((s.fogEnd - d) / (s.fogEnd - s.fogStart));
        case FogMode::Exponential:
            return Mathf::Clamp01(std::exp(-s.fogDensity * d));
        case FogMode::ExponentialSquared: {
            const float k = s.fogDensity * d;
            // Squaring keeps near surfaces clearer: at density 0.01, 50 m gives exp(-0.25), about
            // 0.78, against about 0.61 for the plain exponential.
            return Mathf::Clamp01(std::exp(-k * k));
        }
    }
    // Reached only if the mode holds a value outside the enum, which is treated as no fog.
    return 1.0f;
}

void RenderSettings::Reset() {
    // The defaults come from the initializers in State, so a field added there is reset too; this
    // also drops the skybox reference.
    state() = State();
}
