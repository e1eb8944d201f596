/*
 * Rows_Init blanks the row texts and colours each row by its spoken read-out flag. Panel_Refresh
 * then fetches the newest record once and hands it to the row updates, so that all rows describe
 * the same shot. A null record is passed on as well, and each row settles its own empty value. The
 * tap handlers pair an option flag with its row and leave the switching to the inherited Toggle.
 */
#include "hud/GameModeDlg_Result3.h"

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

// Returns a reference, so the flags handed on from here are the fields of the shared option and
// not of a copy.
_GolfLib::GolfOption& Option() {
    return GolfDocment::gOption;
}

// "0.0" and the small speed word; "0.0" alone without a record.
std::string SpeedValue(const _GolfLib::GolfTempData01* record, float metresPerSecond, int unit) {
    // Checked before the speed is used, so the speed passed along with a null record has no
    // effect.
    if (record == nullptr) {
        return "0.0";
    }
    // The scale is applied in m/s, ahead of the conversion: a stored 10 m/s counts as 6.5 m/s in
    // whichever unit is shown.
    return FormatNumber(HudReadout::SpeedInUnit(HudReadout::kShownSpeed * metresPerSecond, unit),
                        "0.0") +
           " <size=20>" + HudReadout::SpeedWord(unit) + "</size>";
}

}  // namespace

void GameModeDlg_Result3::Rows_Init() {
    Dist_Init();
    AngleSide_Init();
    SpeedBall_Init();
    SpeedClub_Init();
    Tempo_Init();
}

void GameModeDlg_Result3::Dist_Init() {
    Text::SetText(m_Dist[0], "");
    Colour(m_Dist, Option().m_TTS_MoveDistance1);
}

void GameModeDlg_Result3::AngleSide_Init() {
    HudReadout::SetPair(m_AngleSide, "");
    Colour(m_AngleSide, Option().m_TTS_AngleSide);
}

void GameModeDlg_Result3::SpeedBall_Init() {
    HudReadout::SetPair(m_SpeedBall, "");
    Colour(m_SpeedBall, Option().m_TTS_BallSpeed);
}

void GameModeDlg_Result3::SpeedClub_Init() {
    HudReadout::SetPair(m_SpeedClub, "");
    Colour(m_SpeedClub, Option().m_TTS_ClubSpeed);
}

void GameModeDlg_Result3::Tempo_Init() {
    HudReadout::SetPair(m_Tempo, "");
    Colour(m_Tempo, Option().m_TTS_SwingTempo);
}

void GameModeDlg_Result3::Panel_Refresh() {
    const _GolfLib::GolfTempData01* record = HudReadout::Newest();
    // Units are read from the option on each refresh, so a changed unit shows at the next one
    // without a new shot.
    Dist_Update(record, Option().m_DistUnit);
    AngleSide_Update(record);
    SpeedBall_Update(record, Option().m_SpeedUnit_Ball);
    SpeedClub_Update(record, Option().m_SpeedUnit_Club);
    Tempo_Update(record, GolfLangString::TimeUnit_Second(HudReadout::Lang()));
}

void GameModeDlg_Result3::Dist_Update(const _GolfLib::GolfTempData01* record, int distUnit) {
    Text::SetText(m_Dist[0], GolfLangString::Distance(HudReadout::Lang()));
    // Passes the field's address, or null without a record, so that DistValue can tell a missing
    // shot from a distance of 0.
    Text::SetText(m_Dist[1],
                  DistValue(record != nullptr ? &record->m_Stop_DistMove : nullptr, distUnit));
}

void GameModeDlg_Result3::AngleSide_Update(const _GolfLib::GolfTempData01* record) {
    // The fourth entry repeats the English word, so a language that selects it reads ANGLE.
    Text::SetText(m_AngleSide[0],
                  GolfLangString::Select(HudReadout::Lang(), "ANGLE",
                                         {"각도", "フェース角度", "角度", "ANGLE"}));
    Text::SetText(m_AngleSide[1], AngleSideValue(record));
}

void GameModeDlg_Result3::SpeedBall_Update(const _GolfLib::GolfTempData01* record, int speedUnit) {
    Text::SetText(m_SpeedBall[0],
                  GolfLangString::Select(HudReadout::Lang(), "BALL SPEED",
                                         {"볼 스피드", "ボールスピード", "球速度", "BALL SPEED"}));
    // The conditional only keeps a null record from being dereferenced; SpeedValue ignores the
    // 0.0f it yields.
    Text::SetText(
        m_SpeedBall[1],
        SpeedValue(record, record != nullptr ? record->m_Shot_SpeedBall : 0.0f, speedUnit));
}

void GameModeDlg_Result3::SpeedClub_Update(const _GolfLib::GolfTempData01* record, int speedUnit) {
    Text::SetText(m_SpeedClub[0], GolfLangString::Select(
                                      HudReadout::Lang(), "CLUB SPEED",
                                      {"클럽 스피드", "ヘッドスピード", "杆头速度", "CLUB SPEED"}));
    Text::SetText(
        m_SpeedClub[1],
        SpeedValue(record, record != nullptr ? record->m_Shot_SpeedClub : 0.0f, speedUnit));
}

void GameModeDlg_Result3::Tempo_Update(const _GolfLib::GolfTempData01* record,
                                       const std::string& seconds) {
    Text::SetText(m_Tempo[0], GolfLangString::Select(HudReadout::Lang(), "TEMPO",
                                                     {"템포", "テンポ", "滕波", "TEMPO"}));
    // The ratio is back time over down time, so 0.75 over 0.25 gives "3.0". It stays "0.0" without
    // a record, and also when the down time is 0, which would otherwise divide by zero.
    std::string ratio = "0.0";
    if (record != nullptr && record->m_Tempo_TimeDown != 0.0f) {
        ratio = FormatNumber(record->m_Tempo_TimeBack / record->m_Tempo_TimeDown, "0.0");
    }
    Tempo_Set(m_Tempo, record, ratio, seconds);
}

void GameModeDlg_Result3::ButClick_MoveDistance() {
    // The flag and the row must belong together, and Dist_Init must colour the row by the same
    // flag.
    Toggle(Option().m_TTS_MoveDistance1, m_Dist);
}

void GameModeDlg_Result3::ButClick_AngleSide() {
    Toggle(Option().m_TTS_AngleSide, m_AngleSide);
}

void GameModeDlg_Result3::ButClick_BallSpeed() {
    Toggle(Option().m_TTS_BallSpeed, m_SpeedBall);
}

void GameModeDlg_Result3::ButClick_ClubSpeed() {
    Toggle(Option().m_TTS_ClubSpeed, m_SpeedClub);
}

void GameModeDlg_Result3::ButClick_SwingTempo() {
    Toggle(Option().m_TTS_SwingTempo, m_Tempo);
}
