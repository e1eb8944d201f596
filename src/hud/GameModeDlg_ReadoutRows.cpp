/*
 * Supplies the value texts, switch colours and tempo display that result panels build their rows
 * from. Panel_Init sets the colours and hands over to the derived panel's Rows_Init. A tap goes
 * through Toggle, which asks the panel whether a slide is running, then flips the caller's switch
 * and recolours the row. The text builders are static and give a zero text when there is no result
 * yet.
 */
#include "hud/GameModeDlg_ReadoutRows.h"

#include <cmath>

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;
using _GolfLib::GolfUtil;

namespace {

constexpr Color kOnColor{0.98f, 0.54f, 0.33f, 1.0f};
constexpr Color kOffColor{0.9f, 0.9f, 0.9f, 1.0f};

}  // namespace

void GameModeDlg_ReadoutRows::Panel_Init() {
    m_Color2 = kOffColor;
    m_Color1 = kOnColor;
    // Comes after the colours so that Rows_Init can already call Colour; before that both colours
    // are still zero.
    Rows_Init();
}

std::string GameModeDlg_ReadoutRows::DistValue(const float* metres, int unit) {
    // A null pointer stands for no distance, which keeps it apart from a measured 0: that one is
    // shown with its unit word.
    if (metres == nullptr) {
        return "0.00";
    }
    const int lang = HudReadout::Lang();
    const std::string word = unit == 2   ? GolfLangString::DistUnit_Feet2(lang)
                             : unit == 1 ? GolfLangString::DistUnit_Yard2(lang)
                                         : GolfLangString::DistUnit_Meter2(lang);
    return FormatNumber(GolfUtil::MeterToDistUnit(*metres, unit), "0.00") + " <size=20>" + word +
           "</size>";
}

std::string GameModeDlg_ReadoutRows::AngleSideValue(const _GolfLib::GolfTempData01* record) {
    if (record == nullptr) {
        return "0.0";
    }
    const float angle = record->m_Shot_AngleSide;
    const std::string size = FormatNumber(std::fabs(angle), "0.0");
    // The side is named only when the shown size is not 0.
    if (std::stof(size) == 0.0f) {
        return "0.0";
    }
    const int lang = HudReadout::Lang();
    return (angle > 0.0f ? GolfLangString::AngleUnit_Right(lang)
                         : GolfLangString::AngleUnit_Left(lang)) +
           " " + size;
}

void GameModeDlg_ReadoutRows::Colour(const Row& row, bool on) const {
    if (Text* value = row[1].get()) {
        value->setColor(on ? m_Color1 : m_Color2);
    }
}

// The flag is the caller's own switch, changed in place. TapBegin has already played the click
// when it returns true.
void GameModeDlg_ReadoutRows::Toggle(bool& flag, const Row& row) {
    if (!TapBegin()) {
        return;
    }
    flag = !flag;
    Colour(row, flag);
}

void GameModeDlg_ReadoutRows::Tempo_Set(const Row& tempo, const _GolfLib::GolfTempData01* record,
                                        const std::string& value, const std::string& seconds) {
    // A record whose tempo check failed is treated like no record at all: the value and both times
    // drop to zero and the gauge empties.
    const bool valid = record != nullptr && record->m_Tempo_Check;
    const float back = valid ? record->m_Tempo_TimeBack : 0.0f;
    const float down = valid ? record->m_Tempo_TimeDown : 0.0f;
    Text::SetText(tempo[1], valid ? value : "0.0");
    Text::SetText(m_TempoTime[0], FormatNumber(back, "0.00") + " " + seconds);
    Text::SetText(m_TempoTime[1], FormatNumber(down, "0.00") + " " + seconds);
    if (Image* gauge = m_TempoGauge.get()) {
        // The fill is the back-swing's share of the whole swing: 0.9 s back and 0.3 s down give
        // 0.75. The test keeps two zero times from dividing by zero.
        gauge->setFillAmount(back + down > 0.0f ? back / (back + down) : 0.0f);
    }
}
