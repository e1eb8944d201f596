#pragma once

#include "hud/GolfEffect.h"

// The putting-practice celebrations, on the clamped play step: holed (5 s), stopped close to
// the cup (5 s), stopped near it (4.5 s).
class NabiEffect00 : public GolfPlayStepEffect {
  public:
    static constexpr const char* kTemplate = "Effect/Nabi/Nabi00";

  protected:
    float Life() const override { return 5.0f; }
};

class NabiEffect01 : public GolfPlayStepEffect {
  public:
    static constexpr const char* kTemplate = "Effect/Nabi/Nabi01";

  protected:
    float Life() const override { return 5.0f; }
};

class NabiEffect02 : public GolfPlayStepEffect {
  public:
    static constexpr const char* kTemplate = "Effect/Nabi/Nabi02";

  protected:
    float Life() const override { return 4.5f; }
};
