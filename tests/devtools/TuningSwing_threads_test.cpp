#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/MainProcessor_DebugKey.h"
#include "devtools/SideAngleVariants.h"
#include "model/GolfShot.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/GUICall.h"
#include "swing/BT_Result.h"
#include "swing/SwingThreadsFixture.h"

namespace {

using _GolfLib::GolfDocment;
using _GolfLib::GolfShot;

// Scripted swings through the simulated sensor, the supervisor and the worker thread, in the
// developer edition, with the analysis's draws scripted through its own source.
class TuningSwingThreadsTest : public swing_test::SwingThreadsTest {
  protected:
    void SetUp() override {
        SwingThreadsTest::SetUp();
        SwingAnalysis::Install(
            [random = m_Random] { return std::make_unique<BT_Result>(*random); });
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        GolfDocment::gUser.m_UserData[0].m_Level = 1;
        GolfDocment::m_SenData.m_BallHit_Mode = true;
        m_Random->Script({1.32, 0.0, 105.0, 30.0});
    }
    // The label over the laboratory's log line i on the first page.
    static std::string LogLabel(int i) {
        const Rect at(450.0f, 160.0f + 32.0f * static_cast<float>(i), 580.0f, 30.0f);
        for (const GUICall& call : GUI::calls()) {
            if (call.kind == GUICallKind::Label && call.rect == at) {
                return call.text;
            }
        }
        return "<none>";
    }

    std::shared_ptr<RandomSource> m_Random = std::make_shared<RandomSource>(3);
};

// One ">" on Iron 7 of the ball-ratio editor: the worker's next iron-7 swing takes 5.05, so
// the same scripted swing publishes a ball speed 1.01 times the one of the start value 5.
TEST_F(TuningSwingThreadsTest, BallRatioEditReachesTheNextSwing) {
    GolfDocment::m_DebugKey_Show = true;
    GolfDocment::m_DebugKey_Type = 12;
    GameObject* editor = GameObject::Create("Editor");
    editor->AddComponent<MainProcessor_DebugKey>();
    m_Harness->Step();
    m_Harness->TapGUI(Rect(990.0f, 310.0f, 29.0f, 28.0f));
    EXPECT_FLOAT_EQ(GolfDocment::gOption.m_BallRatio_Iron7.load(), 5.05f);
    Object::Destroy(editor);
    GolfDocment::m_DebugKey_Show = false;
    m_Harness->Step();

    Play(swing_test::ReferenceDrive(), 27, 1400);
    const GolfShot& s = GolfDocment::gShotData;
    ASSERT_TRUE(s.m_Event.load());
    EXPECT_GT(s.m_Speed_Angle, 0.0f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_Ball / (5.0f * s.m_Speed_Angle), 1.01f);
}

// A driver swing in stroke play: the laboratory's raw impact line reads the impact sample's angles,
// and the analysis table colours that sample's row green, the driver's three markers sharing a slot
// for the last two.
TEST_F(TuningSwingThreadsTest, LaboratoryAndTableReadTheDriverSwing) {
    const Outcome out =
        Play(swing_test::ReferenceDrive(), 1, 1400, _GolfLib::_GAME_MODE::GAME_STROKE);
    // Analysed and published (the golf ball takes the shot in stroke play).
    ASSERT_EQ(out.shotState, 5);
    EXPECT_TRUE(GolfDocment::gShotData.m_SensorOn);
    EXPECT_EQ(GolfDocment::gShotData.m_Club, 1);
    const auto& d = GolfDocment::m_SenData;
    const int i2 = d.m_HitNum_Impact2.load();
    Vector3 impact;
    {
        const std::lock_guard lock(d.m_Lock);
        impact = d.Move_GetData(i2)->m_Next_PitchYawRoll;
    }
    GolfDocment::m_DebugKey_Show = true;
    GolfDocment::m_DebugKey_Type = 14;
    Step(2);
    EXPECT_EQ(LogLabel(2), "[원본] 임팩 : " + SideAngleVariants::Triple(impact, " , "));
    EXPECT_EQ(LogLabel(6), "");

    GolfDocment::m_DebugKey_Type = 15;
    Step();
    const bool shared = d.m_HitNum_Impact3.load() == i2;
    const float y = 122.0f + 32.0f * 7.0f;  // the impact row, 7 below the first
    bool found = false;
    for (const GUICall& call : GUI::calls()) {
        if (call.kind == GUICallKind::Label && call.rect == Rect(70.0f, y, 70.0f, 28.0f)) {
            found = true;
            EXPECT_EQ(call.text, FormatNumber(i2, "00000"));
            EXPECT_EQ(call.textColor, shared ? Color::green() : Color::red());
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
