#include <string>
#include <vector>

#include "DebugKeyFixture.h"
#include "devtools/SideAngleFixture.h"
#include "model/GolfClub.h"
#include "model/GolfSenData.h"

namespace {

using _GolfLib::_GOLF_CLUB;
using _GolfLib::GolfDocment;
using _GolfLib::GolfQuatData;

// The laboratory (page type 14) and the analysis table (15) over a ring with known samples.
class DebugKeyLabTest : public DebugKeyFixture {
  protected:
    void SetUp() override {
        DebugKeyFixture::SetUp();
        GolfDocment::m_DebugKey_Show = true;
        GolfDocment::m_DebugKey_Type = 14;
        auto& d = GolfDocment::m_SenData;
        d.m_HitNum_Impact1 = 199;
        d.m_HitNum_Impact2 = 200;
        d.m_HitNum_Impact3 = 201;
        for (int slot = 190; slot <= 210; ++slot) {
            GolfQuatData s = side_fixture::MakeSample(
                {-40.0f, 30.0f, 5.0f},
                {-40.0f + 0.5f * (slot - 191), 30.0f, 5.0f + 0.2f * (slot - 191)},
                {-40.0f + 0.5f * (slot - 190), 30.0f, 5.0f + 0.2f * (slot - 190)});
            s.m_Slot = slot;
            *d.Move_GetData(slot) = s;
        }
        d.m_Ready_PitchYawRoll.Set(d.Move_GetData(200)->m_Ready_PitchYawRoll);
    }
    static std::vector<std::string> LabelsFrom(float y) {
        std::vector<std::string> texts;
        for (const GUICall& call : GUI::calls()) {
            // Right of the base block's rows.
            if (call.kind == GUICallKind::Label && call.rect.y >= y && call.rect.x >= 440.0f) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }
    static const Rect kTypeButton;
    static const Rect kFormulaButton;
    static const Rect kViewButton;
};

const Rect DebugKeyLabTest::kTypeButton(440, 50, 100, 30);
const Rect DebugKeyLabTest::kFormulaButton(440, 84, 580, 30);
const Rect DebugKeyLabTest::kViewButton(440, 118, 580, 30);

TEST_F(DebugKeyLabTest, TheTypeButtonCyclesFourPages) {
    for (int want : {1, 2, 3, 0}) {
        h_.TapGUI(kTypeButton);
        EXPECT_EQ(m_Key->m_DebugShow4_Type, want);
    }
    m_Key->m_DebugShow4_Type = 9;  // out of range: nothing but the button; a press gives 0
    h_.Step();
    EXPECT_EQ(LabelsFrom(84.0f).size(), 0u);
    h_.TapGUI(kTypeButton);
    EXPECT_EQ(m_Key->m_DebugShow4_Type, 0);
}

// The formula number goes back to 0 after 7 and is stored in the field it came from: the first
// for a driver or wood, the second for the other clubs; the view type goes back after 12.
TEST_F(DebugKeyLabTest, FormulaAndViewButtonsWrapAndStoreByClub) {
    auto& o = GolfDocment::gOption;
    Ball().m_Club = static_cast<int>(_GOLF_CLUB::DRIVER);
    o.m_ShotType1 = 7;
    o.m_ShotType2 = 4;
    h_.Step();
    EXPECT_EQ(TextAt(Rect(450, 84, 580, 30)),
              "클럽 : DRIVER  샷타입 [7] =>  L/A/T로 이용한 R/Q, F/A 작은값");
    h_.TapGUI(kFormulaButton);
    EXPECT_EQ(o.m_ShotType1.load(), 0);
    EXPECT_EQ(o.m_ShotType2.load(), 4);
    Ball().m_Club = static_cast<int>(_GOLF_CLUB::PUTTER);
    h_.TapGUI(kFormulaButton);
    EXPECT_EQ(o.m_ShotType1.load(), 0);
    EXPECT_EQ(o.m_ShotType2.load(), 5);
    h_.Step();
    EXPECT_EQ(TextAt(Rect(450, 84, 580, 30)),
              "클럽 : PUTTER  샷타입 [5] =>  가상 차이만큼 R/Q + F/A 평균");
    o.m_TestShotView = 12;
    h_.TapGUI(kViewButton);
    EXPECT_EQ(o.m_TestShotView, 0);
    h_.Step();
    EXPECT_EQ(TextAt(Rect(450, 118, 580, 30)), "뷰타입 [ 0 ] =>  실시간 가상 차이 ");
}

// The lines shown are the previous pass's: the first pass draws the empty start lines, the
// second the raw lines and the view's variant; an armed swing empties them all.
TEST_F(DebugKeyLabTest, LogLinesShowThePreviousPassAndEmptyWhileArmed) {
    GolfDocment::gOption.m_TestShotView = 8;
    h_.Step();
    EXPECT_EQ(TextAt(Rect(450, 160, 580, 30)), "");
    h_.Step();
    EXPECT_EQ(TextAt(Rect(450, 160, 580, 30)), "스윙 ");
    const GolfQuatData& p = *GolfDocment::m_SenData.Move_GetData(200);
    EXPECT_EQ(TextAt(Rect(450, 160 + 64, 580, 30)),
              "[원본] 임팩 : " + SideAngleVariants::Triple(p.m_Next_PitchYawRoll, " , "));
    EXPECT_EQ(TextAt(Rect(450, 160 + 6 * 32, 580, 30)), "");
    EXPECT_EQ(TextAt(Rect(450, 160 + 7 * 32, 580, 30)), "[ 클럽해드 처리 ]");
    GolfDocment::m_SenData.m_Ready_State = 1;
    h_.Step(2);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(TextAt(Rect(450, 160 + 32.0f * i, 580, 30)), "") << i;
    }
}

// Without a play user the first page is the virtual pitch box and its two buttons only.
TEST_F(DebugKeyLabTest, WithoutAPlayUserOnlyThePitchControls) {
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    h_.Step();
    EXPECT_EQ(TextAt(Rect(640, 50, 100, 30), GUICallKind::Box), "50");
    EXPECT_EQ(LabelsFrom(50.0f).size(), 0u);
    h_.TapGUI(Rect(750, 50, 40, 30));
    h_.TapGUI(Rect(750, 50, 40, 30));
    h_.TapGUI(Rect(590, 50, 40, 30));
    EXPECT_EQ(GolfDocment::gOption.m_TestReadyAngle.load(), 51.0f);
}

// A shot that did not come from the sensor: pages 2 and 3 show their one line.
TEST_F(DebugKeyLabTest, CountBackPagesWaitForASensorShot) {
    GolfDocment::gShotData.m_SensorOn = false;
    m_Key->m_DebugShow4_Type = 2;
    h_.Step();
    EXPECT_EQ(LabelsFrom(80.0f),
              std::vector<std::string>{"센서에서 들어온것이 아닌관계로 보여주지 않는다."});
    m_Key->m_DebugShow4_Type = 3;
    h_.Step();
    EXPECT_EQ(LabelsFrom(80.0f),
              std::vector<std::string>{"[ 좌/우각 ] [ 센서대기 ] 보여주지 않는다."});
    GolfDocment::gShotData.m_SensorOn = true;
    GolfDocment::gShotData.m_HitMode = true;
    h_.Step();
    const auto rows = LabelsFrom(80.0f);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], "[ 좌/우각 ] [ 타격   ] : 임팩트2 기준");
    EXPECT_EQ(rows[1].substr(0, 6), "[00]  ");
}

// The table: title, header, and the fourteen rows round the impact with the marker rows
// coloured; only title and header while armed; nothing without a play user.
TEST_F(DebugKeyLabTest, AnalysisTableRowsAndColours) {
    GolfDocment::m_DebugKey_Type = 15;
    GolfDocment::m_SenData.m_HitNum_ImpactEx = 2;
    h_.Step();
    EXPECT_EQ(TextAt(Rect(600, 44, 160, 28), GUICallKind::Box), "");
    EXPECT_EQ(h_.GUICallsWithText("추가 분석 : 2").size(), 1u);
    EXPECT_EQ(TextAt(Rect(70, 80, 70, 28)), "Slot");
    const auto colourAt = [](float y) {
        for (const GUICall& call : GUI::calls()) {
            if (call.kind == GUICallKind::Label && call.rect == Rect(70, y, 70, 28)) {
                return call.textColor;
            }
        }
        return Color::black();
    };
    EXPECT_EQ(TextAt(Rect(70, 122, 70, 28)), "00193");
    EXPECT_EQ(colourAt(122 + 32 * 6), Color::yellow());
    EXPECT_EQ(colourAt(122 + 32 * 7), Color::red());
    EXPECT_EQ(colourAt(122 + 32 * 8), Color::green());
    EXPECT_EQ(colourAt(122 + 32 * 9), Color::white());
    GolfDocment::m_SenData.m_Ready_State = 2;
    h_.Step();
    EXPECT_EQ(TextAt(Rect(70, 80, 70, 28)), "Slot");
    EXPECT_EQ(TextAt(Rect(70, 122, 70, 28)), "<none>");
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    h_.Step();
    EXPECT_EQ(TextAt(Rect(70, 80, 70, 28)), "<none>");
    EXPECT_TRUE(h_.GUICallsWithText("추가 분석 : 2").empty());
}

}  // namespace
