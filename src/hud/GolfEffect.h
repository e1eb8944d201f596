#pragma once

#include <string>

#include "platform/engine/Component.h"

// The golf game's short-lived effects (score banners, putting-practice celebrations, particle
// bursts): an age counted on the member's clock from 0 at start, and the object destroyed in
// the first frame its age is past the member's life. Members add a start step and a frame
// step; a spawner hands them fields by named message right after creating them.
class GolfEffect : public Component {
  public:
    float m_TimeCount = 0.0f;  // s since the effect started

    void Start() override;
    void Update() override;

  protected:
    // s the effect lives.
    virtual float Life() const = 0;
    // The real frame time; members on the play step count GolfPlay::m_TimeMove.
    virtual float FrameTime() const;
    virtual void Effect_Init() {}
    // Every frame after the age grew, before the life is checked.
    virtual void Effect_Frame() {}
};

// The members whose clock is the clamped play step.
class GolfPlayStepEffect : public GolfEffect {
  protected:
    float FrameTime() const override;
};
