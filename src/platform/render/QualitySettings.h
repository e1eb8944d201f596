#pragma once

enum class ShadowQuality { Disable, HardOnly, All };

// Quality switches the backend applies: multisample anti-aliasing, shadows and a quality
// level. Back to the defaults (anti-aliasing 0, all shadows, level 3) on Engine::Reset()
// (see RenderSystem) or Reset().
class QualitySettings {
  public:
    static constexpr int kLevelCount = 6;  // levels 0 (lowest) to 5

    // Samples per pixel: 0 (off), 2, 4 or 8; any other count is rounded down to one of these
    // (1 gives 0, above 8 gives 8).
    static int antiAliasing();
    static void setAntiAliasing(int samples);
    static ShadowQuality shadows();
    static void setShadows(ShadowQuality quality);
    // Clamped to 0..kLevelCount-1.
    static int qualityLevel();
    static void setQualityLevel(int level);

    static void Reset();
};
