#pragma once

#include <array>

#include "hud/GameModeDlg_Button.h"

// The club-analysis switch of the golf play screens with the club-class picture of the set
// that matches the switch; the picture is refreshed every 0.3 s of real time, each frame
// counting at most 0.1 s.
class GameModeDlg_ClubAnalysis : public GameModeDlg_Button {
  public:
    std::array<Handle<GameObject>, 3> m_Image1;  // while the switch is on: 0 wood, 1 iron, 2 putter
    std::array<Handle<GameObject>, 3> m_Image2;  // the same while it is off
    float m_TimeCount = 0.0f;                    // s since the last picture refresh
    float m_TimePrev = 0.0f;                     // s, real time at the frame before
    float m_TimeNext = 0.0f;                     // s, real time at this frame
    float m_TimeMove = 0.0f;                     // s counted this frame, at most 0.1

    static constexpr float kRefreshTime = 0.3f;  // s between picture refreshes
    static constexpr float kMaxStep = 0.1f;      // s a frame counts at most

    void Start() override;
    bool Mesh_CheckShow() const override { return ButtonReady(false); }
    void ButClick();

  protected:
    void Button_Update() override;
};
