/*
 * Shows one record per frame in the same way as the full-shot panel, but with fewer rows and with
 * both speeds scaled before conversion. Start writes all three unit captions in one call and then
 * takes the rest position that the slide in Update works from.
 */
#include "hud/GameModeDlg_Result2.h"

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "platform/core/NumberFormat.h"

using _GolfLib::GolfDocment;

void GameModeDlg_Result2::Start() {
    UnitCaptions(m_DistCap, m_SpeedBallCap, m_SpeedClubCap);
    ShowAni_Init();
}

void GameModeDlg_Result2::Update() {
    const _GolfLib::GolfTempData01* record = HudReadout::Newest();
    AngleSide_Set(m_AngleSideImg, m_AngleSideNum, record);
    // The angle row has already dealt with a missing record, so only the other three values are
    // blanked here.
    if (record == nullptr) {
        for (const HudReadout::TextPair* value : {&m_DistNum, &m_SpeedBallNum, &m_SpeedClubNum}) {
            HudReadout::SetPair(*value, " ");
        }
    } else {
        HudReadout::SetPair(m_DistNum,
                            FormatNumber(HudReadout::MetresOrYards(record->m_Stop_DistMove,
                                                                   GolfDocment::gOption.m_DistUnit),
                                         "0.00"));
        SpeedBall_Update(record->m_Shot_SpeedBall);
        SpeedClub_Update(record->m_Shot_SpeedClub);
    }
    ShowAni_Update(kSlide, kParked);
}

void GameModeDlg_Result2::SpeedBall_Update(float metresPerSecond) {
    // Scaling comes before the unit conversion: a stored 4 m/s is converted and shown as 2.6 m/s.
    Speed_Set(m_SpeedBallNum, HudReadout::kShownSpeed * metresPerSecond,
              GolfDocment::gOption.m_SpeedUnit_Ball);
}

void GameModeDlg_Result2::SpeedClub_Update(float metresPerSecond) {
    Speed_Set(m_SpeedClubNum, HudReadout::kShownSpeed * metresPerSecond,
              GolfDocment::gOption.m_SpeedUnit_Club);
}
