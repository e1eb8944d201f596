#pragma once

#include "hud/GateBanner.h"

// The banner animation without a background: only the caption pair fades, its opacity kept in
// m_TextColorAloha, and is restored in the hold phase.
class CaptionBanner : public GateBanner {
  public:
    float m_TextColorAloha = 0.0f;  // 0..1, current opacity of the captions

    void Update() override {
        GateBanner::Update();
        m_TextColorAloha = m_Alpha;
    }

  protected:
    // A background the template may hold stays as it is.
    void Banner_Init() override { m_ImageBack = {}; }
};
