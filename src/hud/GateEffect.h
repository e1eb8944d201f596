#pragma once

#include "hud/GateBanner.h"

// The gate banners, on the real frame time: gates 1 to 3 with their caption set at start, and
// the goal-pole banner with the ball number of m_UserNum before its caption, rebuilt every
// frame.
class GateEffect01 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "EffectGateBall/Gate/Gate01";
    int m_UserSlot = -1;  // not used

  protected:
    std::string StartCaption() const override;
};

class GateEffect02 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "EffectGateBall/Gate/Gate02";

  protected:
    std::string StartCaption() const override;
};

class GateEffect03 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "EffectGateBall/Gate/Gate03";

  protected:
    std::string StartCaption() const override;
};

class GateEffect04 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "EffectGateBall/Gate/Gate04";
    int m_UserNum = 100;  // the ball's player slot, set by the spawner

    // "m_UserNum" with a whole number sets the field.
    void OnMessage(const std::string& name, const std::string& argument) override;

  protected:
    std::string StartCaption() const override { return " "; }
    bool FrameCaption(std::string& caption) const override;
};
