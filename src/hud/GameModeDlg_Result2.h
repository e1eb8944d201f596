#pragma once

#include "hud/GameModeDlg_ResultSlide.h"

// The result panel of putts: distance ("0.00", yards for every unit but metres), side angle,
// and 0.65 times the stored ball and club speeds of the newest result. Slides and parks 120
// units.
class GameModeDlg_Result2 : public GameModeDlg_ResultSlide {
  public:
    static constexpr float kSlide = 120.0f;
    static constexpr float kParked = 120.0f;

    HudReadout::TextPair m_DistCap, m_DistNum;
    std::array<Handle<GameObject>, 3> m_AngleSideImg;  // 0 straight, 1 right, 2 left
    HudReadout::TextPair m_AngleSideCap, m_AngleSideNum;
    HudReadout::TextPair m_SpeedBallCap, m_SpeedBallNum;
    HudReadout::TextPair m_SpeedClubCap, m_SpeedClubNum;

    void Start() override;
    void Update() override;

    // 0.65 times the given speed (m/s) in the option's unit.
    void SpeedBall_Update(float metresPerSecond);
    void SpeedClub_Update(float metresPerSecond);
};
