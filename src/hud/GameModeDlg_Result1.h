#pragma once

#include "hud/GameModeDlg_ResultSlide.h"

// The result panel of full shots (stroke play, long drive): distance, side angle, launch angle,
// ball and club speed, back and side spin of the newest result; distances in yards for every
// unit but metres. Slides 100 units, parks 80 units low while the list is empty.
class GameModeDlg_Result1 : public GameModeDlg_ResultSlide {
  public:
    static constexpr float kSlide = 100.0f;
    static constexpr float kParked = 80.0f;

    HudReadout::TextPair m_DistanceCap, m_DistanceNum;
    std::array<Handle<GameObject>, 3> m_AngleSideImg;  // 0 straight, 1 right, 2 left
    HudReadout::TextPair m_AngleSideCap, m_AngleSideNum;
    HudReadout::TextPair m_AngleUpCap, m_AngleUpNum;
    HudReadout::TextPair m_SpeedBallCap, m_SpeedBallNum;
    HudReadout::TextPair m_SpeedClubCap, m_SpeedClubNum;
    std::array<Handle<GameObject>, 2> m_SpinBackImg;  // 0 no spin, 1 spin
    HudReadout::TextPair m_SpinBackCap, m_SpinBackNum;
    std::array<Handle<GameObject>, 3> m_SpinSideImg;  // 0 none, 1 positive, 2 negative
    HudReadout::TextPair m_SpinSideCap, m_SpinSideNum;

    void Start() override;
    void Update() override;

    void Distance_Init();
    void SpeedBall_Init();
    void SpeedClub_Init();
    void Distance_SetNum(float metres);
    // Speeds as given (m/s) in the option's unit.
    void SpeedBall_SetNum2(float metresPerSecond);
    void SpeedClub_SetNum2(float metresPerSecond);
    // 0.65 times the given speed, in the same way.
    void SpeedBall_SetNum(float metresPerSecond);
    void SpeedClub_SetNum(float metresPerSecond);
};
