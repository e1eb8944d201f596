/*
 * Reads the newest record once a frame and either blanks the value texts or formats the record
 * into them, converting distance and speeds to the units in the option. The inherited slide step
 * runs last in both cases, because it also has to park the panel when there is no record. Start
 * must have taken the rest position before the first Update, since the slide places the panel
 * relative to it.
 */
#include "hud/GameModeDlg_Result1.h"

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "platform/core/NumberFormat.h"

using _GolfLib::GolfDocment;

void GameModeDlg_Result1::Start() {
    Distance_Init();
    SpeedBall_Init();
    SpeedClub_Init();
    ShowAni_Init();
}

void GameModeDlg_Result1::Distance_Init() {
    // UnitCaptions takes three captions at once; the empty pairs hold the places of the two that
    // this call leaves out.
    UnitCaptions(m_DistanceCap, {}, {});
}

void GameModeDlg_Result1::SpeedBall_Init() {
    UnitCaptions({}, m_SpeedBallCap, {});
}

void GameModeDlg_Result1::SpeedClub_Init() {
    UnitCaptions({}, {}, m_SpeedClubCap);
}

void GameModeDlg_Result1::Update() {
    const _GolfLib::GolfTempData01* record = HudReadout::Newest();
    // Called ahead of the null check because it handles a missing record itself.
    AngleSide_Set(m_AngleSideImg, m_AngleSideNum, record);
    if (record == nullptr) {
        for (const HudReadout::TextPair* value :
             {&m_DistanceNum, &m_AngleUpNum, &m_SpeedBallNum, &m_SpeedClubNum, &m_SpinBackNum,
              &m_SpinSideNum}) {
            HudReadout::SetPair(*value, " ");
        }
        // With no record the spin marks fall back to picture 0, the same one a spin of exactly 0
        // gets.
        HudReadout::ShowMark(m_SpinBackImg, 0);
        HudReadout::ShowMark(m_SpinSideImg, 0);
    } else {
        Distance_SetNum(record->m_Stop_DistMove);
        HudReadout::SetPair(m_AngleUpNum, FormatNumber(record->m_Shot_AngleUp, "0.0"));
        // These stored speeds go in unscaled; SpeedBall_SetNum would first turn 10 m/s into 6.5
        // m/s.
        SpeedBall_SetNum2(record->m_ShotEx_SpeedBall);
        SpeedClub_SetNum2(record->m_ShotEx_SpeedClub);
        // The test is against exactly 0, so a negative back spin also gets mark 1.
        HudReadout::ShowMark(m_SpinBackImg, record->m_Shot_SpinBack == 0.0f ? 0 : 1);
        HudReadout::SetPair(m_SpinBackNum, FormatNumber(record->m_Shot_SpinBack, "0"));
        HudReadout::ShowMark(m_SpinSideImg, HudReadout::SignMark(record->m_Shot_SpinSide));
        HudReadout::SetPair(m_SpinSideNum, FormatNumber(record->m_Shot_SpinSide, "0"));
    }
    ShowAni_Update(kSlide, kParked);
}

void GameModeDlg_Result1::Distance_SetNum(float metres) {
    HudReadout::SetPair(
        m_DistanceNum,
        FormatNumber(HudReadout::MetresOrYards(metres, GolfDocment::gOption.m_DistUnit), "0.0"));
}

void GameModeDlg_Result1::SpeedBall_SetNum2(float metresPerSecond) {
    Speed_Set(m_SpeedBallNum, metresPerSecond, GolfDocment::gOption.m_SpeedUnit_Ball);
}

void GameModeDlg_Result1::SpeedClub_SetNum2(float metresPerSecond) {
    Speed_Set(m_SpeedClubNum, metresPerSecond, GolfDocment::gOption.m_SpeedUnit_Club);
}

void GameModeDlg_Result1::SpeedBall_SetNum(float metresPerSecond) {
    SpeedBall_SetNum2(HudReadout::kShownSpeed * metresPerSecond);
}

void GameModeDlg_Result1::SpeedClub_SetNum(float metresPerSecond) {
    SpeedClub_SetNum2(HudReadout::kShownSpeed * metresPerSecond);
}
