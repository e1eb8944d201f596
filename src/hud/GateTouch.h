#pragma once

#include "hud/GateBanner.h"

// The touch banners, on GolfPlay::m_TimeMove: the ball number of the touched ball m_SlotNum
// before the touch (or touch-foul) caption, rebuilt every frame.
class GateTouch01 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "EffectGateBall/Touch/Touch01";
    int m_SlotNum = -1;  // the touched ball's slot, set by the spawner

    // "m_SlotNum" with a whole number sets the field.
    void OnMessage(const std::string& name, const std::string& argument) override;

  protected:
    std::string StartCaption() const override { return " "; }
    bool FrameCaption(std::string& caption) const override;
    float FrameTime() const override;
    virtual std::string TouchText() const;
};

// A touch of a ball already sparked this turn: a foul that voids the move.
class GateTouch02 : public GateTouch01 {
  public:
    static constexpr const char* kTemplate = "EffectGateBall/Touch/Touch02";

  protected:
    std::string TouchText() const override;
};
