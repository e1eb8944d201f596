#include <array>
#include <string>
#include <vector>

#include "DebugKeyFixture.h"
#include "TuningPageRects.h"
#include "model/GolfClub.h"
#include "platform/engine/Object.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"

namespace {

using _GolfLib::GolfDocment;

// The overlay on a tuning page.
class DebugKeyTuningTest : public DebugKeyFixture {
  protected:
    void Show(int type) {
        GolfDocment::m_DebugKey_Show = true;
        GolfDocment::m_DebugKey_Type = type;
        h_.Step();
    }
    // Texts of this frame's boxes in call order.
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const GUICall& call : GUI::calls()) {
            if (call.kind == GUICallKind::Box) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }
    void Press(float x, float y, float w = 29.0f, float hgt = 28.0f) {
        h_.TapGUI(Rect(x, y, w, hgt));
    }
};

// Every editor row starts at the value of its club's coefficient table.
TEST_F(DebugKeyTuningTest, EditorsShowTheStartValues) {
    struct Row {
        const char* label;
        float y;
        const char* front;
        const char* ball;
        const char* world;
        const char* spin;
    };
    const std::vector<Row> rows = {
        {"Driver : ", 80, "12.0", "6.20", "9.50", "80.00"},
        {"Wood 3 : ", 120, "13.0", "6.00", "9.00", "81.00"},
        {"Wood 5 : ", 150, "15.0", "5.80", "8.50", "82.00"},
        {"Iron 3 : ", 190, "14.0", "5.80", "8.40", "85.00"},
        {"Iron 4 : ", 220, "16.0", "5.60", "8.00", "85.00"},
        {"Iron 5 : ", 250, "18.0", "5.40", "7.60", "85.00"},
        {"Iron 6 : ", 280, "20.0", "5.20", "7.20", "86.00"},
        {"Iron 7 : ", 310, "22.0", "5.00", "6.75", "87.00"},
        {"Iron 8 : ", 340, "24.0", "4.70", "6.20", "88.00"},
        {"Iron 9 : ", 370, "26.0", "4.50", "5.80", "89.00"},
        {"Wedge P : ", 410, "32.0", "4.00", "5.30", "89.00"},
        {"Wedge A : ", 440, "36.0", "3.80", "4.70", "89.00"},
        {"Wedge S : ", 470, "40.0", "3.50", "4.30", "89.00"},
    };
    Show(12);
    for (const Row& r : rows) {
        const std::string l = r.label;
        EXPECT_EQ(TextAt(Rect(540, r.y, 160, 28), GUICallKind::Box), l + r.front);
        EXPECT_EQ(TextAt(Rect(790, r.y, 160, 28), GUICallKind::Box), l + r.ball);
        EXPECT_EQ(TextAt(Rect(1040, r.y, 160, 28), GUICallKind::Box), l + r.world);
        EXPECT_EQ(TextAt(Rect(290, r.y + 160, 160, 28), GUICallKind::Box), l + r.spin);
    }
    EXPECT_EQ(TextAt(Rect(290, 660, 160, 28), GUICallKind::Box), "Putter : 90.00");
    EXPECT_EQ(TextAt(Rect(540, 40, 230, 28), GUICallKind::Box), "상승 각도 고정 설정");
    EXPECT_EQ(TextAt(Rect(790, 40, 230, 28), GUICallKind::Box), "볼 계수");
    EXPECT_EQ(TextAt(Rect(1040, 40, 230, 28), GUICallKind::Box), "월드 계수");
    EXPECT_EQ(TextAt(Rect(290, 200, 230, 28), GUICallKind::Box), "스핀 클럽별 설정 ");
}

// The page's panels and the base block each keep to their own rectangles, all on the screen.
TEST_F(DebugKeyTuningTest, PanelsOfThePageKeepApartOnTheScreen) {
    Show(12);
    const auto panels = tuning_page::Panels(*m_Key);
    EXPECT_FALSE(panels.front().rects.empty());  // the base block is drawn
    EXPECT_EQ(tuning_page::Faults(panels, 1280.0f, 720.0f), std::vector<std::string>{});
}

// The buttons add their signed step with no bound: ten "<" take a ball ratio of 0.3 to -0.2;
// a new document brings the start values back.
TEST_F(DebugKeyTuningTest, StepsAreUnboundedAndTheDocumentResetRestoresThem) {
    GolfDocment::gOption.m_BallRatio_Driver = 0.3f;
    Show(12);
    for (int i = 0; i < 10; ++i) {
        Press(958, 80);
    }
    h_.Step();
    EXPECT_EQ(TextAt(Rect(790, 80, 160, 28), GUICallKind::Box), "Driver : -0.20");
    Press(990, 310);  // ">" on Iron 7 of the ball ratios
    Press(708, 310);  // "<" on Iron 7 of the launch angles
    Press(490, 660);  // ">" on the putter's spin
    h_.Step();
    EXPECT_EQ(TextAt(Rect(790, 310, 160, 28), GUICallKind::Box), "Iron 7 : 5.05");
    EXPECT_EQ(TextAt(Rect(540, 310, 160, 28), GUICallKind::Box), "Iron 7 : 21.9");
    EXPECT_EQ(TextAt(Rect(290, 660, 160, 28), GUICallKind::Box), "Putter : 90.50");
    GolfDocment::Reset();
    EXPECT_EQ(GolfDocment::gOption.m_BallRatio_Iron7.load(), 5.0f);
    EXPECT_EQ(GolfDocment::gOption.m_AngleFront_Iron7.load(), 22.0f);
}

TEST_F(DebugKeyTuningTest, InformationPanels) {
    Ball().m_Carry_Dist = 123.456f;
    GolfDocment::gShotData.m_Speed_Angle = 4.5f;
    GolfDocment::gShotData.m_Speed_Ball = 61.0f;
    GolfDocment::gShotData.m_RunApproach = true;
    Show(12);
    EXPECT_EQ(TextAt(Rect(540, 550, 160, 28), GUICallKind::Box), "상승각도 고정 : False");
    EXPECT_EQ(TextAt(Rect(540, 580, 230, 28), GUICallKind::Box), "런 어프로치 : True");
    EXPECT_EQ(TextAt(Rect(790, 550, 230, 28), GUICallKind::Box), "각속도 : 4.500");
    EXPECT_EQ(TextAt(Rect(790, 580, 230, 28), GUICallKind::Box), "볼속도 : 61.000");
    EXPECT_EQ(TextAt(Rect(1040, 550, 230, 28), GUICallKind::Box), "Carry : 123.46 M ");
    Press(708, 550, 60, 28);
    h_.Step();
    EXPECT_TRUE(GolfDocment::gOption.m_FrontUse.load());
    EXPECT_EQ(TextAt(Rect(540, 550, 160, 28), GUICallKind::Box), "상승각도 고정 : True");
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    h_.Step();
    EXPECT_EQ(TextAt(Rect(1040, 510, 230, 28), GUICallKind::Box), "기타 정보3");
    EXPECT_EQ(TextAt(Rect(1040, 550, 230, 28), GUICallKind::Box), "<none>");
}

// The speed and physics panel: the speed rows, the bounce rows with a play user, then the
// terrain material's rows from y 290, or from 230 without a play user; nothing after the
// bounce rows without the terrain or its material.
TEST_F(DebugKeyTuningTest, SpeedPanelRowsByPlayUserAndTerrain) {
    GolfDocment::gShotData.m_SpeedEx_World = 40.25f;
    Ball().m_BoundCount2 = 3;
    Show(13);
    const float x = TuningPanels::kSpeedPanelX;
    EXPECT_EQ(TextAt(Rect(x, 40, 230, 28), GUICallKind::Box), "각속도 직접 처리");
    EXPECT_EQ(TextAt(Rect(x, 170, 230, 28), GUICallKind::Box), "월드 속도 : 40.250");
    EXPECT_EQ(BoxTexts().back(), "지형 바운드 2 : 3");

    GameObject* top = GameObject::Create("21_TERRAIN");
    GameObject* terrain = GameObject::Create("Terrain");
    terrain->transform()->SetParent(top->transform());
    auto* collider = terrain->AddComponent<MeshCollider>();
    h_.Step();
    EXPECT_EQ(BoxTexts().back(), "지형 바운드 2 : 3");  // a collider without a material
    collider->setSharedMaterial(std::make_shared<PhysicMaterial>("Court", 0.12f, 0.12f, 0.1f));
    h_.Step();
    EXPECT_EQ(TextAt(Rect(x, 290, 230, 28), GUICallKind::Box), "물리 dynamicFriction : 0.120");
    EXPECT_EQ(TextAt(Rect(x, 320, 230, 28), GUICallKind::Box), "물리 staticFriction : 0.120");
    EXPECT_EQ(TextAt(Rect(x, 350, 230, 28), GUICallKind::Box), "물리 bounciness : 0.100");
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    h_.Step();
    EXPECT_EQ(TextAt(Rect(x, 230, 230, 28), GUICallKind::Box), "물리 dynamicFriction : 0.120");
    EXPECT_EQ(BoxTexts().back(), "물리 bounciness : 0.100");
}

// F8, key (play view) and button, steps 12, 13, 14, 15 and from any other type to 12; F9 key
// and button lead from those types to 0.
TEST_F(DebugKeyTuningTest, F8CyclesTheTuningPagesAndF9LeadsBack) {
    GolfDocment::m_DebugKey_Type = 3;
    const std::vector<int> order = {12, 13, 14, 15, 12};
    for (int want : order) {
        h_.PressKey(KeyCode::F8);
        EXPECT_EQ(GolfDocment::m_DebugKey_Type, want);
    }
    for (int want : {13, 14, 15, 12}) {
        h_.TapGUI(Rect(230, 10, 58, 28));
        EXPECT_EQ(GolfDocment::m_DebugKey_Type, want);
    }
    for (int from : {12, 13, 14, 15}) {
        GolfDocment::m_DebugKey_Type = from;
        h_.PressKey(KeyCode::F9);
        EXPECT_EQ(GolfDocment::m_DebugKey_Type, 0) << from;
        GolfDocment::m_DebugKey_Type = from;
        h_.TapGUI(Rect(346, 10, 58, 60));
        EXPECT_EQ(GolfDocment::m_DebugKey_Type, 0) << from;
    }
    // Outside the play view the key does nothing; the button still steps.
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    h_.PressKey(KeyCode::F8);
    EXPECT_EQ(GolfDocment::m_DebugKey_Type, 0);
}

TEST_F(DebugKeyTuningTest, FormalDrawsNoneOfIt) {
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::FORMAL;
    Show(12);
    EXPECT_TRUE(GUI::calls().empty());
    h_.PressKey(KeyCode::F8);
    EXPECT_EQ(GolfDocment::m_DebugKey_Type, 12);
    GolfDocment::m_DebugKey_Type = 0;
    h_.PressKey(KeyCode::F8);
    EXPECT_EQ(GolfDocment::m_DebugKey_Type, 0);
}

}  // namespace
