/*
 * Rows_Init writes the captions once, and Panel_Refresh rewrites only the values, from one record
 * fetched per refresh. Distances and angle go through the inherited formatters, which are also
 * given the missing record. The tempo row differs from the others: its colour depends on two
 * option flags and is set again on each refresh, so its tap handler flips the flag itself and does
 * not recolour the row.
 */
#include "hud/GameModeDlg_Result4.h"

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

// Must stay a reference: the tempo tap writes through it into the shared option.
_GolfLib::GolfOption& Option() {
    return GolfDocment::gOption;
}

std::string Caption(std::string_view english, const GolfLangString::Own<4>& own) {
    return GolfLangString::Select(HudReadout::Lang(), english, own);
}

}  // namespace

void GameModeDlg_Result4::Rows_Init() {
    Dist1_Init();
    Dist2_Init();
    AngleSide_Init();
    Tempo_Init();
}

void GameModeDlg_Result4::Dist1_Init() {
    // Panel_Refresh does not touch the captions, so they keep the language that was set when this
    // ran.
    Text::SetText(m_Dist1[0],
                  Caption("DISTANCE", {"이동거리", "移動距離", "移动距离", "移動距離"}));
    Colour(m_Dist1, Option().m_TTS_MoveDistance1);
}

void GameModeDlg_Result4::Dist2_Init() {
    Text::SetText(m_Dist2[0],
                  Caption("GOAL POLE", {"골폴", "ゴールポール", "目标极地", "目標極地"}));
    Colour(m_Dist2, Option().m_TTS_MoveDistance2);
}

void GameModeDlg_Result4::AngleSide_Init() {
    Text::SetText(m_AngleSide[0], Caption("ANGLE", {"각도", "角度", "角度", "角度"}));
    Text::SetText(m_AngleSide[1], "");
    Colour(m_AngleSide, Option().m_TTS_AngleSide);
}

void GameModeDlg_Result4::Tempo_Init() {
    Text::SetText(m_Tempo[0], Caption("TEMPO", {"템포", "テンポ", "速度", "速度"}));
    Text::SetText(m_Tempo[1], "");
    Colour(m_Tempo, Option().m_TTS_SwingTempo);
}

void GameModeDlg_Result4::Panel_Refresh() {
    const _GolfLib::GolfTempData01* record = HudReadout::Newest();
    Dist1_Update(record, Option().m_DistUnit);
    Dist2_Update(record, Option().m_DistUnit);
    AngleSide_Update(record);
    Tempo_Update(record, GolfLangString::TimeUnit_Second(HudReadout::Lang()));
}

void GameModeDlg_Result4::Dist1_Update(const _GolfLib::GolfTempData01* record, int distUnit) {
    // A null pointer stands for "no shot", which a distance of 0 could not express.
    Text::SetText(m_Dist1[1],
                  DistValue(record != nullptr ? &record->m_Stop_DistMove : nullptr, distUnit));
}

void GameModeDlg_Result4::Dist2_Update(const _GolfLib::GolfTempData01* record, int distUnit) {
    Text::SetText(m_Dist2[1],
                  DistValue(record != nullptr ? &record->m_Stop_DistRemain : nullptr, distUnit));
}

void GameModeDlg_Result4::AngleSide_Update(const _GolfLib::GolfTempData01* record) {
    Text::SetText(m_AngleSide[1], AngleSideValue(record));
}

void GameModeDlg_Result4::Tempo_Update(const _GolfLib::GolfTempData01* record,
                                       const std::string& seconds) {
    // Takes the ratio stored in the record instead of dividing the two times; without a record the
    // ratio text is empty.
    Tempo_Set(m_Tempo, record, record != nullptr ? FormatNumber(record->m_Tempo_Ratio, "0.0") : "",
              seconds);
    // Both flags must be on. With sensor play off the row is coloured as off even if the tempo
    // flag is still set, and the flag's own value is kept for when sensor play returns.
    Colour(m_Tempo, Option().m_BlueTooth_LinkPlay && Option().m_TTS_SwingTempo);
}

void GameModeDlg_Result4::ButClick_MoveDistance1() {
    Toggle(Option().m_TTS_MoveDistance1, m_Dist1);
}

void GameModeDlg_Result4::ButClick_MoveDistance2() {
    Toggle(Option().m_TTS_MoveDistance2, m_Dist2);
}

void GameModeDlg_Result4::ButClick_AngleSide() {
    Toggle(Option().m_TTS_AngleSide, m_AngleSide);
}

void GameModeDlg_Result4::ButClick_SwingTempo() {
    // Tested before the sound, so that an ignored tap stays silent.
    if (m_AniUse || !Option().m_BlueTooth_LinkPlay) {
        return;
    }
    SoundManager::PlayButton(0);
    // A reference, so the flip lands in the option; the next Tempo_Update brings the colour into
    // line.
    bool& on = Option().m_TTS_SwingTempo;
    on = !on;
}
