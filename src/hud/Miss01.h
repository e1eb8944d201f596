#pragma once

#include "hud/GateBanner.h"

// The banner of a swing without a valid impact: "M I S S" in every language, on the real
// frame time.
class Miss01 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Miss/Miss01";

  protected:
    std::string StartCaption() const override { return "M I S S"; }
};
