#include <string>
#include <vector>

#include "DebugKeyFixture.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputFeed.h"
#include "platform/widgets/GUIStyle.h"

namespace {

using _GolfLib::GolfDocment;

class DebugKeyTest : public DebugKeyFixture {};

// The two row lists are made with the component: 20 rows each, 22 pixels apart.
TEST_F(DebugKeyTest, TheRowListsAreMadeWhenTheComponentIsCreated) {
    ASSERT_EQ(m_Key->m_List1.size(), 20u);
    ASSERT_EQ(m_Key->m_List2.size(), 20u);
    for (int i : {0, 1, 19}) {
        const float y = 22.0f * static_cast<float>(i);
        EXPECT_EQ(m_Key->m_List1[static_cast<std::size_t>(i)],
                  Rect(10.0f, 20.0f + y, 300.0f, 20.0f));
        EXPECT_EQ(m_Key->m_List2[static_cast<std::size_t>(i)],
                  Rect(10.0f, 170.0f + y, 300.0f, 20.0f));
    }
    EXPECT_TRUE(m_Key->m_DropLine.empty());
    EXPECT_TRUE(m_Key->m_FileList1.empty());
    EXPECT_FALSE(m_Key->m_DebugShow1 || m_Key->m_DebugShow2 || m_Key->m_DebugShow3 ||
                 m_Key->m_DebugShow4);
    EXPECT_EQ(m_Key->m_DebugShow4_Type, 0);
    EXPECT_EQ(m_Key->m_DeltaTime, 0.0f);
}

// The rate box: infinite before the first play frame, then the smoothed real frame time of
// 1/60 s frames; frames outside the play view do not count.
TEST_F(DebugKeyTest, TheRateBoxShowsTheSmoothedPlayFrameRate) {
    const Rect box(600.0f, 10.0f, 120.0f, 40.0f);
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    h_.Step();
    EXPECT_EQ(TextAt(box, GUICallKind::Box), "Infinity FPS");
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
    for (const char* rate : {"600 FPS", "316 FPS", "221 FPS"}) {
        h_.Step();
        EXPECT_EQ(TextAt(box, GUICallKind::Box), rate);
        EXPECT_EQ(m_Key->RateText(), rate);
    }
}

// The F9 key cycles the page type 0..10, the F9 button 0..11; F10 key and button switch the
// overlay.
TEST_F(DebugKeyTest, PageKeysAndButtonsCycleTheirRanges) {
    struct Case {
        int from;
        bool button;
        int to;
    };
    const Case cases[] = {{0, false, 1},  {4, false, 5}, {9, false, 10}, {10, false, 0},
                          {10, true, 11}, {11, true, 0}, {4, true, 5}};
    for (const Case& c : cases) {
        GolfDocment::m_DebugKey_Type = c.from;
        if (c.button) {
            h_.TapGUI(Rect(346.0f, 10.0f, 58.0f, 60.0f));
        } else {
            h_.PressKey(KeyCode::F9);
        }
        EXPECT_EQ(GolfDocment::m_DebugKey_Type, c.to) << c.from << (c.button ? " button" : " key");
    }
    h_.PressKey(KeyCode::F10);
    EXPECT_TRUE(GolfDocment::m_DebugKey_Show);
    h_.TapGUI(Rect(406.0f, 10.0f, 58.0f, 60.0f));
    EXPECT_FALSE(GolfDocment::m_DebugKey_Show);
    // The keys act only in the play view; the buttons everywhere.
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    h_.PressKey(KeyCode::F10);
    EXPECT_FALSE(GolfDocment::m_DebugKey_Show);
    h_.TapGUI(Rect(406.0f, 10.0f, 58.0f, 60.0f));
    EXPECT_TRUE(GolfDocment::m_DebugKey_Show);
}

// "<<" and ">>" step the keyboard shot speed by 1 without a bound.
TEST_F(DebugKeyTest, SpeedButtonsStepTheKeyboardShotSpeed) {
    for (int i = 0; i < 11; ++i) {
        h_.TapGUI(Rect(500.0f, 10.0f, 40.0f, 40.0f));
    }
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_Speed, -1.0f);
    h_.TapGUI(Rect(540.0f, 10.0f, 40.0f, 40.0f));
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_Speed, 0.0f);
}

// The base block: seven red bold rows of m_List1 with the keyboard shot's start values, drawn
// only with a play user, a main camera and a selected hole.
TEST_F(DebugKeyTest, TheBaseBlockShowsBallCameraHoleAndShotValues) {
    GolfDocment::m_DebugKey_Show = true;
    Ball().m_Move_Pos = {1.0f, 0.5f, -2.25f};
    m_Camera->transform()->setPosition({0.0f, 2.0f, -10.0f});
    Hole().HoleCup_SetPos({3.0f, 0.0f, 40.0f});
    h_.Step();
    const std::vector<std::string> expected = {
        "[BASE] => Ball Pos [ 1.000, 0.500, -2.250 ]",
        "[BASE] => Cam Pos [ 0.000, 2.000, -10.000 ]",
        "[BASE] => Hole Pos [ 3.000, 0.000, 40.000 ]",
        "[SHOT] => Speed [ 10.000 ]",
        "[SHOT] =>  Angle Front [  20.00 ] Angle Sied [  0.00 ]",
        "[SHOT] =>  Spin Back [  0.00 ] Spin Side [  0.00 ]",
        "표시용 속도체크하기위한 => 10.000",
    };
    for (std::size_t row = 1; row <= 7; ++row) {
        SCOPED_TRACE(row);
        const GUICall* call = h_.FindGUICall(expected[row - 1]);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->kind, GUICallKind::Label);
        EXPECT_EQ(call->rect, m_Key->m_List1[row]);
        EXPECT_EQ(call->textColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_TRUE(call->bold);
        EXPECT_EQ(call->fontSize, 14);
        EXPECT_FALSE(call->richText);
    }
    // Without any one of its records the block is not drawn.
    const auto without = [&](const char* what, auto take, auto give) {
        take();
        h_.Step();
        EXPECT_TRUE(h_.GUICallsContaining("[BASE]").empty()) << what;
        EXPECT_TRUE(h_.GUICallsContaining("[SHOT]").empty()) << what;
        give();
        h_.Step();
        EXPECT_EQ(h_.GUICallsContaining("[BASE]").size(), 3u) << what;
    };
    without(
        "play user", [] { GolfDocment::gUser.UserPlay_SetSlot(-1); },
        [] { GolfDocment::gUser.UserPlay_SetSlot(0); });
    without(
        "camera", [&] { m_Camera->setTag("Untagged"); }, [&] { m_Camera->setTag("MainCamera"); });
    without(
        "hole", [] { GolfDocment::gCourse.Hole_SetSelect(99); },
        [] { GolfDocment::gCourse.Hole_SetSelect(0); });
    GolfDocment::m_DebugKey_Show = false;
    h_.Step();
    EXPECT_TRUE(h_.GUICallsContaining("[BASE]").empty());
    EXPECT_NE(h_.FindGUICall("F9"), nullptr);
}

// In the FORMAL edition nothing is drawn, no key acts and no developer value changes, with
// every key held.
TEST_F(DebugKeyTest, FormalDrawsNothingAndReadsNoKey) {
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::FORMAL;
    GolfDocment::m_DebugKey_Type = 4;
    for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k) {
        InputFeed::KeyDown(static_cast<KeyCode>(k));
    }
    h_.Step(3);
    h_.TapGUI(Rect(346.0f, 10.0f, 58.0f, 60.0f));
    EXPECT_TRUE(GUI::calls().empty());
    EXPECT_FALSE(GolfDocment::m_DebugKey_Show);
    EXPECT_EQ(GolfDocment::m_DebugKey_Type, 4);
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_Speed, 10.0f);
    EXPECT_EQ(m_Key->m_DeltaTime, 0.0f);
    EXPECT_TRUE(m_Key->m_DropLine.empty());
}

}  // namespace
