/*
 * Draws the pages of one debug screen and, on page 0, lets the tester change the angle, formula
 * and view used there. Drow31 picks the page from m_DebugShow4_Type. Page 0 edits
 * GolfDocment::gOption and runs the chosen view over a fresh sample copy, while the other pages
 * just read samples and print rows. m_LabCopy is shared state: Drow31_Sub0 has to fill it before a
 * Drow31_Sub1_NN method runs, because LabInput reads it. Pages 2 and 3 share the shot flags that
 * ReadLabShot keeps.
 */
#include <string>
#include <string_view>
#include <vector>

#include "devtools/MainProcessor_DebugKey.h"
#include "devtools/SideAngleLab.h"
#include "model/GolfDocment.h"
#include "model/GolfEnumName.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/GUI.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfOption;
using _GolfLib::GolfQuatData;
using _GolfLib::GolfUser;

namespace {

// Has to match the cases of the switch in Drow31: a larger number without a new case would let the
// button step onto a page that draws nothing.
constexpr int kLabPages = 4;

// A row of the count-back pages: a blank box and the label over it, 10 pixels in.
void LabRow(int x, int y, float width, std::string_view text, const GUIStyle& style) {
    GUI::Box(Rect(static_cast<float>(x), static_cast<float>(y), width, 28.0f), " ");
    GUI::Label(Rect(static_cast<float>(x + 10), static_cast<float>(y), width, 28.0f), text, style);
}

// The title row and the rows of a count-back page; a row without a sample is left out and the
// rows after it keep their places.
void CountBackRows(int x, int y, const GUIStyle& style, std::string_view title,
                   const std::vector<SideAngleLab::Row>& rows) {
    LabRow(x, y + 34, 800.0f, title, style);
    // Places come from n, not from a count of drawn rows. With y = 50 the title sits at 84 and row
    // 3 at 50 + 64 + 90 = 204, whether or not row 2 has text.
    for (int n = 0; n < static_cast<int>(rows.size()); ++n) {
        if (const auto& text = rows[static_cast<std::size_t>(n)].m_Text) {
            LabRow(x, y + 64 + 30 * n, 800.0f, *text, style);
        }
    }
}

}  // namespace

void MainProcessor_DebugKey::Drow31() {
    const GUIStyle style =
        PageStyle(22, FontStyle::Normal, TextAnchor::MiddleLeft, Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (GUI::Button(Rect(440.0f, 50.0f, 100.0f, 30.0f), "타입")) {
        // Steps the page and wraps: 3 gives 4, which is past the end, so 0; a stored -5 gives -4
        // and also becomes 0. The change is made before the switch, so the same pass already draws
        // the new page.
        const int next = m_DebugShow4_Type + 1;
        m_DebugShow4_Type = next >= kLabPages || next < 0 ? 0 : next;
    }
    switch (m_DebugShow4_Type) {
        case 0:
            Drow31_Sub0(440, 50, GolfDocment::gOption, style);
            break;
        case 1:
            Drow31_Sub1(440, 50, style);
            break;
        case 2:
            Drow31_Sub2(440, 50, style);
            break;
        case 3:
            Drow31_Sub3(440, 50, style);
            break;
        // A stored page outside 0 to 3 leaves just the button on screen, and the next click brings
        // it back to 0.
        default:
            break;
    }
}

// The angle controls come before the user test, so the angle can be changed with no play user;
// everything below them needs the user's ball.
void MainProcessor_DebugKey::Drow31_Sub0(int x, int y, GolfOption& option, const GUIStyle& style) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    GUI::Box(Rect(fx + 200.0f, fy, 100.0f, 30.0f),
             FormatNumber(option.m_TestReadyAngle.load(), "0"));
    if (GUI::Button(Rect(fx + 150.0f, fy, 40.0f, 30.0f), "-")) {
        option.m_TestReadyAngle.store(option.m_TestReadyAngle.load() - 1.0f);
    }
    if (GUI::Button(Rect(fx + 310.0f, fy, 40.0f, 30.0f), "+")) {
        option.m_TestReadyAngle.store(option.m_TestReadyAngle.load() + 1.0f);
    }
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    const _GolfLib::GolfBall& ball = user->GetBallData();
    // Driver and wood share one formula setting and the other clubs use the second. Binding a
    // reference makes the button below write to the same setting that was read for the label.
    std::atomic<int>& formula =
        ball.ClubType_Driver() || ball.ClubType_Wood() ? option.m_ShotType1 : option.m_ShotType2;
    // Read once, so the label and the click work from the same number. After a click the label
    // still shows the old formula and changes on the next pass.
    const int number = formula.load();
    const std::string formulaLabel = SideAngleLab::FormulaLabel(
        _GolfLib::EnumName(static_cast<_GolfLib::_GOLF_CLUB>(ball.m_Club.load())), number);
    // The button has a blank face because the text is laid over it with the left-aligned style.
    // The last formula, kFormulaCount - 1, and any number out of range go back to 0.
    if (GUI::Button(Rect(fx, fy + 34.0f, 580.0f, 30.0f), " ")) {
        formula.store(number < 0 || number >= SideAngleLab::kFormulaCount - 1 ? 0 : number + 1);
    }
    GUI::Label(Rect(fx + 10.0f, fy + 34.0f, 580.0f, 30.0f), formulaLabel, style);
    // The label uses this earlier value, but the switch further down reads the option again, so a
    // click already decides which view runs in this pass.
    const int view = option.m_TestShotView;
    const std::string viewLabel = SideAngleLab::ViewLabel(view);
    if (GUI::Button(Rect(fx, fy + 68.0f, 580.0f, 30.0f), " ")) {
        option.m_TestShotView =
            view < 0 || view >= SideAngleVariants::kViewCount - 1 ? 0 : view + 1;
    }
    GUI::Label(Rect(fx + 10.0f, fy + 68.0f, 580.0f, 30.0f), viewLabel, style);
    // Needs at least 20 entries in m_LogText2. With fy = 50 the lines run from 160 to 50 + 110 +
    // 32 * 19 = 768.
    for (int i = 0; i < 20; ++i) {
        const float ly = fy + 110.0f + 32.0f * static_cast<float>(i);
        GUI::Box(Rect(fx, ly, 580.0f, 30.0f), " ");
        GUI::Label(Rect(fx + 10.0f, ly, 580.0f, 30.0f),
                   option.m_LogText2[static_cast<std::size_t>(i)], style);
    }
    // The lines drawn above are the previous pass's; they are rewritten now for the next.
    m_LabCopy = SideAngleLab::TakePage0(GolfDocment::m_SenData);
    // A false result has to end the pass here, since At(0) is dereferenced below without a null
    // test of its own.
    if (!SideAngleLab::RecomputeRaw(option.m_LogText2, m_LabCopy)) {
        return;
    }
    // A reference, not another copy of the sample, so m_LabCopy must not be refilled before the
    // view method has returned.
    const GolfQuatData& p = *m_LabCopy.At(0);
    switch (option.m_TestShotView) {
        case 0:
            Drow31_Sub1_00(option, p);
            break;
        case 1:
            Drow31_Sub1_01(option, p);
            break;
        case 2:
            Drow31_Sub1_02(option, p);
            break;
        case 3:
            Drow31_Sub1_03(option, p);
            break;
        case 4:
            Drow31_Sub1_04(option, p);
            break;
        // The one view that is handed the user, for the batter's side; view 12 further down
        // fetches its sample itself.
        case 5:
            Drow31_Sub1_05(option, p, *user);
            break;
        case 6:
            Drow31_Sub1_06(option, p);
            break;
        case 7:
            Drow31_Sub1_07(option, p);
            break;
        case 8:
            Drow31_Sub1_08(option, p);
            break;
        case 9:
            Drow31_Sub1_09(option, p);
            break;
        case 10:
            Drow31_Sub1_10(option, p);
            break;
        case 11:
            Drow31_Sub1_11(option, p);
            break;
        case 12:
            Drow31_Sub1_12(option);
            break;
        default:
            break;
    }
}

// Works on a local copy and leaves m_LabCopy as page 0 last filled it. LineAngleRows has to give
// at least 20 rows, because the loop indexes them without asking for the size.
void MainProcessor_DebugKey::Drow31_Sub1(int x, int y, const GUIStyle& style) {
    LabRow(x, y + 34, 400.0f, "L/A/T ", style);
    const DebugSenCopy copy = SideAngleLab::TakePage0(GolfDocment::m_SenData);
    const auto rows = SideAngleLab::LineAngleRows(copy);
    for (int i = 0; i < 20; ++i) {
        LabRow(x, y + 64 + 30 * i, 600.0f, rows[static_cast<std::size_t>(i)], style);
    }
}

// The hit flag goes to both the title and TakeCountBack, so the heading and the samples under it
// belong to the same kind of shot. ReadLabShot must come first because it refreshes that flag.
void MainProcessor_DebugKey::Drow31_Sub2(int x, int y, const GUIStyle& style) {
    if (!ReadLabShot()) {
        LabRow(x, y + 34, 800.0f, SideAngleLab::kInclinationNoSensor, style);
        return;
    }
    CountBackRows(x, y, style, SideAngleLab::InclinationTitle(m_LabShotHit),
                  SideAngleLab::InclinationRows(SideAngleLab::TakeCountBack(
                      GolfDocment::m_SenData, m_LabShotHit, SideAngleLab::kPage2Rows)));
}

// Works like Drow31_Sub2 with its own texts and its own row count, kPage3Rows.
void MainProcessor_DebugKey::Drow31_Sub3(int x, int y, const GUIStyle& style) {
    if (!ReadLabShot()) {
        LabRow(x, y + 34, 800.0f, SideAngleLab::kLeftRightNoSensor, style);
        return;
    }
    CountBackRows(x, y, style, SideAngleLab::LeftRightTitle(m_LabShotHit),
                  SideAngleLab::LeftRightRows(SideAngleLab::TakeCountBack(
                      GolfDocment::m_SenData, m_LabShotHit, SideAngleLab::kPage3Rows)));
}

bool MainProcessor_DebugKey::ReadLabShot() {
    // Kept from the last whole read while a producer writes the record.
    GolfDocment::gShotData.Peek([this](const _GolfLib::GolfShot& s) {
        // Both flags are copied inside one Peek callback, so they come from the same record and
        // cannot be a mix of two shots.
        m_LabShotSensor = s.m_SensorOn;
        m_LabShotHit = s.m_HitMode;
    });
    // Returns the kept member and not the outcome of Peek: when the callback is not run, the
    // answer of the previous read is repeated and the page does not flicker to its no-sensor line.
    return m_LabShotSensor;
}

// The ready angle is loaded at each call, so a click on "-" or "+" earlier in the same pass
// already counts. Callers that leave out batterRight get the default of the declaration.
SideAngleVariants::Input MainProcessor_DebugKey::LabInput(const GolfOption& option,
                                                          const GolfQuatData& p,
                                                          bool batterRight) const {
    return SideAngleLab::VariantInput(p, m_LabCopy, option.m_TestReadyAngle.load(), batterRight);
}

// The view gets the same m_LogText2 that RecomputeRaw was given just before, so the view has the
// last word on a line both of them write. The methods from here to Drow31_Sub1_11 follow this
// pattern with their own view.
void MainProcessor_DebugKey::Drow31_Sub1_00(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View00(option.m_LogText2, LabInput(option, p));
}

void MainProcessor_DebugKey::Drow31_Sub1_01(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View01(option.m_LogText2, LabInput(option, p));
}

void MainProcessor_DebugKey::Drow31_Sub1_02(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View02(option.m_LogText2, LabInput(option, p));
}

void MainProcessor_DebugKey::Drow31_Sub1_03(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View03(option.m_LogText2, LabInput(option, p));
}

void MainProcessor_DebugKey::Drow31_Sub1_04(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View04(option.m_LogText2, LabInput(option, p));
}

// Passes the user's current batting side instead of the default, so a change of side shows in the
// next recomputed text.
void MainProcessor_DebugKey::Drow31_Sub1_05(GolfOption& option, const GolfQuatData& p,
                                            const GolfUser& user) {
    SideAngleVariants::View05(option.m_LogText2, LabInput(option, p, user.m_Batter_Right.load()));
}

void MainProcessor_DebugKey::Drow31_Sub1_06(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View06(option.m_LogText2, LabInput(option, p));
}

void MainProcessor_DebugKey::Drow31_Sub1_07(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View07(option.m_LogText2, LabInput(option, p));
}

void MainProcessor_DebugKey::Drow31_Sub1_08(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View08(option.m_LogText2, LabInput(option, p));
}

void MainProcessor_DebugKey::Drow31_Sub1_09(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View09(option.m_LogText2, LabInput(option, p));
}

void MainProcessor_DebugKey::Drow31_Sub1_10(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View10(option.m_LogText2, LabInput(option, p));
}

void MainProcessor_DebugKey::Drow31_Sub1_11(GolfOption& option, const GolfQuatData& p) {
    SideAngleVariants::View11(option.m_LogText2, LabInput(option, p));
}

// Gets no sample from the caller and so tests At(0) itself; on null the view is skipped and
// m_LogText2 stays as RecomputeRaw left it.
void MainProcessor_DebugKey::Drow31_Sub1_12(GolfOption& option) {
    // Reads the three samples round the impact from this pass's copy of the ring.
    if (const GolfQuatData* p = m_LabCopy.At(0)) {
        SideAngleVariants::View12(option.m_LogText2, LabInput(option, *p));
    }
}
