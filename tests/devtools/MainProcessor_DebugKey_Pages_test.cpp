#include <string>
#include <vector>

#include "DebugKeyFixture.h"
#include "model/GolfBallState.h"
#include "model/GolfLevel.h"
#include "platform/engine/Transform.h"
#include "platform/os/Screen.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GOLF_LEVEL;
using _GolfLib::GolfDocment;

class DebugKeyPagesTest : public DebugKeyFixture {
  protected:
    void SetUp() override {
        DebugKeyFixture::SetUp();
        GolfDocment::m_DebugKey_Show = true;
        GolfDocment::gObjectMgr.m_CamMain = m_Camera->GetComponent<Camera>();
    }
    void Page(int type) {
        GolfDocment::m_DebugKey_Type = type;
        h_.Step();
    }
    // The label that reads `text` this frame is at `rect`.
    void ExpectLabel(const std::string& text, const Rect& rect) {
        const GUICall* call = h_.FindGUICall(text);
        ASSERT_NE(call, nullptr) << text;
        EXPECT_EQ(call->rect, rect) << text;
    }
};

// The pages' rows, byte for byte, at their rectangles.
TEST_F(DebugKeyPagesTest, PagesShowTheirRowsAtTheirRectangles) {
    User().LogIn_NickName = "KIM";
    User().m_Level = static_cast<int>(_GOLF_LEVEL::PRO);
    Ball().SetClub(51);
    Ball().SetState(static_cast<int>(_BALL_STATE::READY));
    Ball().Move_SetArea(3);
    Ball().Shot_SetPos({1.0f, 2.0f, 3.0f});
    Ball().Move_SetPos({3.0f, 0.0f, 4.0f});
    Ball().m_Carry_Dist = 12.5f;
    Ball().m_BoundCount2 = 2;
    Ball().m_BoundTimes2 = 0.5f;
    Hole().HoleCup_SetPos({0.0f, 0.0f, 0.0f});
    Hole().HoleCup_SetAverage({0.0f, 0.0f, 1.0f});
    m_Camera->transform()->setPosition({3.0f, 2.5f, 0.0f});
    GolfDocment::gOption.m_LogText1[3] = "log three";
    struct Row {
        int type;
        std::string text;
        Rect rect;
    };
    const std::vector<Row> rows = {
        {1, "[ 플레이어 정보 ]", {20, 170, 300, 28}},
        {1, "번호  : 0", {20, 200, 300, 28}},
        {1, "이름  : KIM", {20, 230, 300, 28}},
        {1, "난이도 : PRO", {20, 260, 300, 28}},
        {2, "[ Ball 정보 ]", {20, 170, 300, 28}},
        {2, "STATE : READY", {20, 200, 300, 28}},
        {2, "STATE : NO", {20, 230, 300, 28}},
        {2, "CLUB : PUTTER", {20, 260, 300, 28}},
        {2, "AREA : ROUGH", {20, 290, 300, 28}},
        {2, "Shot Pos : (1.000, 2.000, 3.000)", {20, 320, 300, 28}},
        {2, "Carry Dist : 12.500", {20, 410, 300, 28}},
        {2, "최종 물리 속도 : 0.00", {20, 530, 300, 28}},
        {3, "[ Course Info ]", {10, 170, 300, 20}},
        {3, "Course Name  : ", {10, 192, 300, 20}},
        {3, "Course Num  : 5000", {10, 214, 300, 20}},
        {3, "Hole Num  : 1", {10, 236, 300, 20}},
        {3, "Hole Paly Max : 18", {10, 302, 300, 20}},
        {3, "Hole Cup Pos : (000.00, 000.00, 000.00)", {10, 324, 300, 20}},
        {3, "Hole Dist 3D: 005.00", {10, 368, 300, 20}},
        {3, "Hole Dist 2D: 005.00", {10, 390, 300, 20}},
        {5, "[ IOS 국가정보 ]", {10, 170, 200, 28}},
        {5, "국가코드 : NULL", {10, 200, 200, 28}},
        {5, "회사 : BRELLIN", {10, 230, 200, 28}},
        {5, "언어 : ALL", {10, 260, 200, 28}},
        {7, "[ 카메라 정보 ]", {20, 170, 200, 28}},
        {7, "카메라 타입 :  1", {20, 200, 200, 28}},
        {7, "인트로 :  False", {20, 230, 200, 28}},
        {7, "바운드 횟수 :  2", {20, 260, 200, 28}},
        {7, "바운드 시간 :  0.50", {20, 290, 200, 28}},
        {7, "볼과 평면 거리 :  4.00", {20, 320, 200, 28}},
        {7, "볼과 높이 거리 :  2.50", {20, 350, 200, 28}},
        {7, "캐리 거리 :  12.50", {20, 380, 200, 28}},
        {8, "[ 퀄리티 ]", {10, 170, 200, 48}},
        {8, "FOG : False", {10, 220, 200, 48}},
        {8, "AntiAliasing : 0", {10, 320, 200, 48}},
        {8, "Shadows : All", {10, 370, 200, 48}},
        {9, "[ 난이도 ]", {20, 170, 200, 28}},
        {9, "난이도 : PRO", {10, 200, 200, 28}},
        {9, "클럽   : PUTTER", {20, 230, 200, 28}},
        {9, "초보 : ", {20, 270, 60, 28}},
        {9, "상급 : ", {20, 330, 60, 28}},
        {9, "각도 : 0.00", {210, 270, 110, 28}},
        {9, "L/A  [0]  0.00", {20, 370, 170, 28}},
        {9, "L/A/T  [3]  0.00", {220, 460, 170, 28}},
        {10, "[ 퍼팅볼속도 ]", {20, 170, 200, 28}},
        {10, "log three", {20, 300, 400, 28}},
        {11, "[ 해상도 정보 ]", {10, 170, 200, 48}},
        {11, "현재 : 1280 X 720", {10, 220, 200, 48}},
        {11, "18.5 : 9", {230, 380, 200, 48}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        Page(row.type);
        ExpectLabel(row.text, row.rect);
        // The base block is drawn with every page.
        EXPECT_EQ(h_.GUICallsContaining("[BASE]").size(), 3u);
    }
    // A club the enumeration does not name shows its number; the level page names the club.
    Ball().SetClub(7);
    Page(2);
    ExpectLabel("CLUB : 7", {20, 260, 300, 28});
    Page(9);
    ExpectLabel("클럽   : 7", {20, 230, 200, 28});
    // Pages without a player draw their header only, the player and ball pages nothing.
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    for (const int type : {1, 2}) {
        Page(type);
        EXPECT_TRUE(h_.GUICallsContaining("[ ").empty()) << type;
    }
    Page(7);
    EXPECT_NE(h_.FindGUICall("[ 카메라 정보 ]"), nullptr);
    EXPECT_EQ(h_.FindGUICall("인트로 :  False"), nullptr);
    Page(3);
    EXPECT_NE(h_.FindGUICall("Hole Ave Pos : (000.00, 000.00, 001.00)"), nullptr);
    EXPECT_TRUE(h_.GUICallsContaining("Hole Dist").empty());
    GolfDocment::gCourse.Hole_SetSelect(99);
    Page(3);
    EXPECT_NE(h_.FindGUICall("Hole Par  : -1"), nullptr);
    EXPECT_TRUE(h_.GUICallsContaining("Hole Cup Pos").empty());
}

// The cup-crossing measure: the smallest deviation from a right angle of the cup-to-ball
// direction against the cup-to-shot direction while the ball moves, and the ball's distance
// from the cup then; untouched while the ball never moves.
TEST_F(DebugKeyPagesTest, TheBallPageMeasuresTheCupCrossingWhileTheBallMoves) {
    Hole().HoleCup_SetAverage({0.0f, 0.0f, 0.0f});
    Ball().Shot_SetPos({0.0f, 0.0f, -10.0f});
    Ball().Move_SetPos({1.0f, 0.0f, 0.0f});
    Ball().SetState(static_cast<int>(_BALL_STATE::READY));
    Page(2);
    ExpectLabel("홀컵 수직 각도 : 90.00", {20, 470, 300, 28});
    ExpectLabel("홀컵 수직 거리 : 1000.00", {20, 500, 300, 28});
    Ball().SetState(static_cast<int>(_BALL_STATE::MOVE));
    Ball().Move_SetPos({1.0f, 0.0f, -1.0f});  // 45 degrees off the right angle
    Page(2);
    EXPECT_NE(h_.FindGUICall("홀컵 수직 각도 : 45.00"), nullptr);
    Ball().Move_SetPos({1.0f, 0.0f, 0.0f});
    Page(2);
    EXPECT_NE(h_.FindGUICall("홀컵 수직 각도 : 0.00"), nullptr);
    EXPECT_NE(h_.FindGUICall("홀컵 수직 거리 : 1.00"), nullptr);
    Ball().Move_SetPos({3.0f, 0.0f, 2.0f});  // farther from the right angle: kept
    Page(2);
    EXPECT_NE(h_.FindGUICall("홀컵 수직 각도 : 0.00"), nullptr);
    EXPECT_FLOAT_EQ(GolfDocment::gShotData.m_HoleCross_Dist, 1.0f);
}

// The page buttons: camera type, intro flight, fog, anti-aliasing, shadows, level and screen
// resolution.
TEST_F(DebugKeyPagesTest, PageButtonsChangeTheirSettings) {
    Page(7);
    h_.TapGUI({10, 200, 200, 28});
    EXPECT_EQ(GolfDocment::gObjectMgr.m_CamViewType, 0);
    h_.TapGUI({10, 200, 200, 28});
    EXPECT_EQ(GolfDocment::gObjectMgr.m_CamViewType, 1);
    GolfDocment::gObjectMgr.m_Cam_IntroState = 3;
    GolfDocment::gObjectMgr.m_Cam_IntroTimes = 2.0f;
    h_.TapGUI({10, 230, 200, 28});
    EXPECT_TRUE(GolfDocment::gObjectMgr.m_Cam_IntroUse);
    EXPECT_EQ(GolfDocment::gObjectMgr.m_Cam_IntroState, 0);
    EXPECT_EQ(GolfDocment::gObjectMgr.m_Cam_IntroTimes, 0.0f);

    Page(8);
    h_.TapGUI({10, 220, 200, 48});
    EXPECT_TRUE(RenderSettings::fog());
    for (const int next : {2, 4, 8, 0}) {
        h_.TapGUI({10, 320, 200, 48});
        EXPECT_EQ(QualitySettings::antiAliasing(), next);
    }
    for (const ShadowQuality next :
         {ShadowQuality::Disable, ShadowQuality::HardOnly, ShadowQuality::All}) {
        h_.TapGUI({10, 370, 200, 48});
        EXPECT_EQ(QualitySettings::shadows(), next);
    }

    Page(9);
    User().m_Level = static_cast<int>(_GOLF_LEVEL::LOW);
    for (const _GOLF_LEVEL next : {_GOLF_LEVEL::AMA, _GOLF_LEVEL::PRO, _GOLF_LEVEL::LOW}) {
        h_.TapGUI({10, 200, 200, 28});
        EXPECT_EQ(User().m_Level.load(), static_cast<int>(next));
    }
    User().m_Level = static_cast<int>(_GOLF_LEVEL::MAX);
    h_.TapGUI({10, 200, 200, 28});
    EXPECT_EQ(User().m_Level.load(), static_cast<int>(_GOLF_LEVEL::MAX));

    Page(11);
    h_.TapGUI({230, 280, 200, 48});
    EXPECT_EQ(Screen::Width(), 1560);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_TRUE(Screen::FullScreen());
    h_.TapGUI({10, 280, 200, 48});
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 960);
}

// The drop-area lines: F9 from page 4 builds and shows them even with the overlay off, F10
// hides them, on again at page 5 shows them; each drop area gives one yellow open line 0.1 m
// wide through its points, drawn additively; a rebuild replaces the old lines.
TEST_F(DebugKeyPagesTest, DropLinesFollowThePageAndTheOverlaySwitch) {
    GolfDocment::m_DebugKey_Show = false;
    const std::vector<Vector3> first = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    const std::vector<Vector3> second = {{5, 0.5f, 5}, {6, 0.5f, 5}};
    Hole().m_DropArea_DataList = {{first}, {second}};
    const auto shown = [&] {
        int n = 0;
        for (const Handle<GameObject>& line : m_Key->m_DropLine) {
            n += line.exists() && line.get()->activeSelf() ? 1 : 0;
        }
        return n;
    };
    GolfDocment::m_DebugKey_Type = 4;
    h_.PressKey(KeyCode::F9);
    ASSERT_EQ(m_Key->m_DropLine.size(), 2u);
    EXPECT_EQ(shown(), 2);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* line = m_Key->m_DropLine[i].get()->GetComponent<LineRenderer>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->positions(), i == 0 ? first : second);
        EXPECT_FALSE(line->loop());
        EXPECT_EQ(line->startColor(), Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
        EXPECT_EQ(line->endColor(), line->startColor());
        EXPECT_FLOAT_EQ(line->startWidth(), 0.1f);
        EXPECT_FLOAT_EQ(line->endWidth(), 0.1f);
        EXPECT_EQ(line->sharedMaterial()->shaderName(), "Particles/Additive");
    }
    h_.PressKey(KeyCode::F10);  // on: the lines stay (the old show flag was off, type 5)
    EXPECT_EQ(shown(), 2);
    h_.PressKey(KeyCode::F10);  // off
    EXPECT_EQ(shown(), 0);
    h_.PressKey(KeyCode::F10);  // on again at page 5
    EXPECT_EQ(shown(), 2);
    h_.PressKey(KeyCode::F9);  // page 6 hides them
    EXPECT_EQ(shown(), 0);

    // The button from page 4 rebuilds: the old lines are gone, not kept hidden.
    const std::vector<Handle<GameObject>> old = m_Key->m_DropLine;
    GolfDocment::m_DebugKey_Type = 4;
    h_.TapGUI({346, 10, 58, 60});
    h_.Step();
    for (const Handle<GameObject>& line : old) {
        EXPECT_FALSE(line.exists());
    }
    EXPECT_EQ(shown(), 2);
    Hole().m_DropArea_DataList.clear();
    GolfDocment::m_DebugKey_Type = 4;
    h_.PressKey(KeyCode::F9);
    EXPECT_TRUE(m_Key->m_DropLine.empty());
}

}  // namespace
