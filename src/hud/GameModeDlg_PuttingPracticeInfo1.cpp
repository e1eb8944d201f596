/*
 * Fills two caption and value pairs for putting practice. Start fixes the unit and writes the
 * captions once. Update rewrites both values every frame from the options, so a changed distance
 * or slope shows at once, while the unit stays the one taken at start.
 */
#include "hud/GameModeDlg_PuttingPracticeInfo1.h"

#include <cmath>

#include "model/GolfDocment.h"
#include "platform/core/Mathf.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;
using _GolfLib::GolfUtil;

void GameModeDlg_PuttingPracticeInfo1::Start() {
    // Has to come before the first Update, which appends the unit word to both values.
    Unit_Init();
    Dist_Init();
    High_Init();
}

void GameModeDlg_PuttingPracticeInfo1::Update() {
    Dist_Update();
    High_Update();
}

void GameModeDlg_PuttingPracticeInfo1::Unit_Init() {
    m_UnitType = GolfDocment::gOption.m_DistUnit;
    m_UnitStr = HudReadout::UnitMin(m_UnitType);
}

void GameModeDlg_PuttingPracticeInfo1::Dist_Init() {
    Text::SetText(m_Dist[0], GolfLangString::Distance(HudReadout::Lang()));
}

void GameModeDlg_PuttingPracticeInfo1::High_Init() {
    Text::SetText(m_High[0], GolfLangString::Height(HudReadout::Lang()));
}

void GameModeDlg_PuttingPracticeInfo1::Dist_Update() {
    // The stored distance is printed without conversion.
    Text::SetText(m_Dist[1], FormatNumber(GolfDocment::gOption.m_PuttingPractice_Distance, "0.0") +
                                 " " + m_UnitStr);
}

void GameModeDlg_PuttingPracticeInfo1::High_Update() {
    const auto& option = GolfDocment::gOption;
    const float a = option.m_PuttingPractice_LieAngle_UpDown;
    // Level ground needs no calculation and gets a fixed text.
    if (a == 0.0f) {
        Text::SetText(m_High[1], "0.00 " + m_UnitStr);
        return;
    }
    // The distance is taken as the length along the slope, hence the sine. With a unit other than
    // yards, distance 10 and angle 3 give 0.523, shown as "0.52"; a downward angle gives a
    // negative height.
    float h = option.m_PuttingPractice_Distance * std::sin(a * Mathf::Deg2Rad);
    // The distance is held in the display unit already; only the yard unit converts again.
    if (m_UnitType == 1) {
        h = GolfUtil::MeterToYard(h);
    }
    Text::SetText(m_High[1], FormatNumber(h, "0.00") + " " + m_UnitStr);
}
