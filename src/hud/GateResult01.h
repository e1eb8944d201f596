#pragma once

#include <array>

#include "hud/GateBanner.h"

// The referee banner: the whole play log, one line each, in a box fitted to its height. Rises
// as the other banners without fading, on GolfPlay::m_TimeMove, and goes past 3 s.
class GateResult01 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "EffectGateBall/Result/GateResult01";
    int m_LineAdd = 0;                             // not used
    int m_LineNum = 0;                             // not used
    std::array<Handle<GameObject>, 8> m_LineMesh;  // not used
    std::array<Handle<Text>, 8> m_LineText;        // not used
    Handle<GameObject> m_MsgMesh;                  // not used

    // m_Text: the message; the box m_Mesh carries its size.
    void Msg_OnData();
    void Msg_ReSize();

  protected:
    std::string StartCaption() const override { return {}; }
    float FrameTime() const override;
    float Life() const override { return 3.0f; }
    bool Fades() const override { return false; }
    void Banner_Init() override;
};
