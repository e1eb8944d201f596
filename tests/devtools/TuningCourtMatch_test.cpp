/*
 * Plays the developer edition from the menus into a gateball court match and checks that the
 * tuning panels draw over it with the expected values. SetUp prepares the course data and boots to
 * the selection scene; the test then taps through the setup, waits for the loader and switches
 * panels with keys. Panel contents are read from the recorded GUI calls by exact rectangle, so
 * moving a box breaks the test even if its text is right.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "devtools/MainProcessor_DebugKey.h"
#include "gateball/GameSelect01.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/KeyCode.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/GUICall.h"
#include "play/GamePlay_Base.h"
#include "sensor/SupervisorFixture.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kSetup = "GameSetup_GateBallCourt01/BackImg/";

// The developer edition from the main menu into a court match, with the shell's persistent
// root, sensor play on and a simulated sensor registered and active.
class TuningCourtMatchTest : public sensor_test::SupervisorTest {
  protected:
    // Edition, course directory and course data are in place before the boot, and the content is
    // registered before a scene loads. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        SupervisorTest::SetUp();
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        std::filesystem::create_directories(m_Data / "CourseData" / "Loading");
        GolfDocment::m_Directory_CousePlay = (m_Data / "CourseData").string();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        RegisterAllContent();
        BootToLoop();
        Active(1);
        ASSERT_TRUE(m_Harness->LoadScene(GameSelect01::kSceneName));
        Step();
    }
    // Looked up afresh on each call; a missing object or component counts as not loaded yet.
    bool Loaded() const {
        GameObject* go = GameObject::Find("GamePlay_Base");
        const GamePlay_Base* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
        return loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState;
    }
    // Gives the first box at exactly this rectangle, or a marker that differs from an empty text.
    static std::string BoxAt(const Rect& r) {
        for (const GUICall& call : GUI::calls()) {
            if (call.kind == GUICallKind::Box && call.rect == r) {
                return call.text;
            }
        }
        return "<none>";
    }
};

TEST_F(TuningCourtMatchTest, F8ShowsTheEditorsOverTheCourt) {
    ASSERT_TRUE(Tap("GameSelect01/BackImg/Court"));
    ASSERT_TRUE(Tap(std::string(kSetup) + "Tab2"));
    ASSERT_TRUE(Tap(std::string(kSetup) + "Tabs/Option/Content/Start"));
    // The step limit turns a stuck load into a failure instead of an endless loop.
    for (int guard = 0; guard < 400 && !Loaded(); ++guard) {
        Step();
    }
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(SceneManager::IsLoaded("05100_01H"));
    m_Harness->PressKey(KeyCode::F10);
    m_Harness->PressKey(KeyCode::F8);
    // The type has changed once PressKey returns, but the boxes are read only after a further
    // Step.
    EXPECT_EQ(GolfDocment::m_DebugKey_Type, 12);
    m_Harness->Step();
    EXPECT_EQ(BoxAt(Rect(540, 310, 160, 28)), "Iron 7 : 22.0");
    EXPECT_EQ(BoxAt(Rect(790, 310, 160, 28)), "Iron 7 : 5.00");
    // The button right of the second box raises its value by 0.05, from 5.00 to 5.05.
    m_Harness->TapGUI(Rect(990, 310, 29, 28));
    m_Harness->Step();
    EXPECT_EQ(BoxAt(Rect(790, 310, 160, 28)), "Iron 7 : 5.05");
    // F8 on to the speed and physics panel: the court's terrain material ends it.
    m_Harness->PressKey(KeyCode::F8);
    m_Harness->Step();
    const float x = TuningPanels::kSpeedPanelX;
    EXPECT_EQ(BoxAt(Rect(x, 290, 230, 28)), "물리 dynamicFriction : 0.120");
    EXPECT_EQ(BoxAt(Rect(x, 320, 230, 28)), "물리 staticFriction : 0.120");
    EXPECT_EQ(BoxAt(Rect(x, 350, 230, 28)), "물리 bounciness : 0.100");
}

}  // namespace
