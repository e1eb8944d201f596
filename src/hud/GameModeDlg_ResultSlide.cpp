/*
 * Runs a one-second slide from a target flag, a running flag and a timer, and formats the texts
 * that the derived panels share. Each position is computed from the rest position and not from the
 * previous one, so steps do not add up errors. ShowAni_Init must therefore run before the first
 * ShowAni_Update, while the panel still stands at rest.
 */
#include "hud/GameModeDlg_ResultSlide.h"

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using _GolfLib::GolfDocment;

void GameModeDlg_ResultSlide::ShowAni_Init() {
    // Calling this again during a slide would make the displaced position the new rest position.
    m_ShowAniPos = transform()->localPosition();
}

void GameModeDlg_ResultSlide::ShowAni_Update(float distance, float parked) {
    Transform* t = transform();
    if (HudReadout::Newest() == nullptr) {
        // Clearing the target as well means that the first record to arrive while the panel is
        // wanted counts as a change and starts a full slide up.
        m_ShowAniTimes = 0.0f;
        m_ShowAni = false;
        m_ShowAniMove = false;
        t->setLocalPosition(m_ShowAniPos - Vector3{0.0f, parked, 0.0f});
        return;
    }
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    const bool wanted = GolfDocment::m_SenData.m_Ready_State.load() == 0 &&
                        (user == nullptr || HudReadout::IsReady(user->m_BallData));
    // A new target restarts the timer, also in the middle of a slide; an unchanged target with no
    // slide running leaves the position alone.
    if (wanted != m_ShowAni) {
        m_ShowAniTimes = 0.0f;
        m_ShowAniMove = true;
        m_ShowAni = wanted;
    } else if (!m_ShowAniMove) {
        return;
    }
    m_ShowAniTimes += Time::unscaledDeltaTime();
    // The share of the distance still below rest: after 0.25 s with a distance of 100, the panel
    // is 75 units low on the way up and 25 on the way down.
    const float lowered = m_ShowAni ? 1.0f - m_ShowAniTimes : m_ShowAniTimes;
    t->setLocalPosition(m_ShowAniPos - Vector3{0.0f, lowered * distance, 0.0f});
    // Tested after the move, so the step that passes one second is still applied.
    if (m_ShowAniTimes > 1.0f) {
        m_ShowAniMove = false;
    }
}

void GameModeDlg_ResultSlide::UnitCaptions(const HudReadout::TextPair& dist,
                                           const HudReadout::TextPair& ball,
                                           const HudReadout::TextPair& club) {
    const auto& option = GolfDocment::gOption;
    // All three captions are written on every call; a caller that wants fewer passes empty pairs.
    HudReadout::SetPair(dist, "( " + HudReadout::UnitMin(option.m_DistUnit) + " )");
    HudReadout::SetPair(ball, "( " + HudReadout::SpeedWord(option.m_SpeedUnit_Ball) + " )");
    HudReadout::SetPair(club, "( " + HudReadout::SpeedWord(option.m_SpeedUnit_Club) + " )");
}

void GameModeDlg_ResultSlide::AngleSide_Set(const std::array<Handle<GameObject>, 3>& marks,
                                            const HudReadout::TextPair& value,
                                            const _GolfLib::GolfTempData01* record) {
    if (record == nullptr) {
        HudReadout::ShowMark(marks, 0);
        HudReadout::SetPair(value, " ");
        return;
    }
    HudReadout::ShowMark(marks, HudReadout::SignMark(record->m_Shot_AngleSide));
    HudReadout::SetPair(value, FormatNumber(record->m_Shot_AngleSide, "0.0"));
}

void GameModeDlg_ResultSlide::Speed_Set(const HudReadout::TextPair& value, float metresPerSecond,
                                        int unit) {
    HudReadout::SetPair(value, FormatNumber(HudReadout::SpeedInUnit(metresPerSecond, unit), "0.0"));
}
