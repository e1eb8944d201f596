#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/render/Material.h"

enum class FogMode {
    Linear,              // from fogStartDistance (none) to fogEndDistance (full)
    Exponential,         // exp(-density * d)
    ExponentialSquared,  // exp(-(density * d)^2)
};

// Scene-wide drawing settings: fog, ambient light and the sky. Plain state that the backend
// reads every frame; back to the defaults on Engine::Reset() (see RenderSystem) or Reset().
// Defaults: fog off, ExponentialSquared, grey (0.5, 0.5, 0.5), density 0.01, linear range
// 0..300 m; ambient (0.2, 0.2, 0.2); no skybox material; sky gradient from a light horizon
// (bottom) to a deeper blue (top).
class RenderSettings {
  public:
    static bool fog();
    static void setFog(bool on);
    static FogMode fogMode();
    static void setFogMode(FogMode mode);
    static Color fogColor();
    static void setFogColor(const Color& c);
    static float fogStartDistance();  // m, linear fog
    static void setFogStartDistance(float metres);
    static float fogEndDistance();  // m, linear fog
    static void setFogEndDistance(float metres);
    // Exponential fogs; negative values are taken as 0.
    static float fogDensity();
    static void setFogDensity(float density);

    static Color ambientLight();
    static void setAmbientLight(const Color& c);

    // Material drawn as the sky by cameras that clear to the sky; when null the backend fills
    // the background with a vertical gradient from skyBottomColor at the horizon to
    // skyTopColor overhead (equal colours: a flat sky).
    static std::shared_ptr<Material> skybox();
    static void setSkybox(std::shared_ptr<Material> material);
    static Color skyTopColor();
    static void setSkyTopColor(const Color& c);
    static Color skyBottomColor();
    static void setSkyBottomColor(const Color& c);

    // How much of a surface's own colour is left at `distance` metres from the camera under
    // the current fog, 0..1 (1 with fog off): the backend blends towards fogColor by 1 - f.
    static float FogFactor(float distance);

    static void Reset();
};
