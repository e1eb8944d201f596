// The developer overlay in a real window under Xvfb with Mesa's software OpenGL, in the
// developer edition: from the main menu a court match is started with the window's mouse, its
// aiming board closed, and a click on "F10" shows the overlay's base block over the court, in
// red, with every text of the overlay inside the screen; four clicks on "F9" then show the
// sensor supervisor's pages (page type 4) with the angles of the connected, active simulated
// sensor "A0000001" (streaming through the worker thread) inside the screen without
// placeholder glyphs. The test
// program runs itself again under Xvfb with kInnerVariable set, which registers the inner test.

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "model/GolfDocment.h"
#include "platform/ble/BleCentral.h"
#include "platform/ble/SimulatedCentral.h"
#include "platform/ble/SimulatedSwingDef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/GlImageFile.h"
#include "platform/widgets/GUI.h"
#include "play/GamePlay_Base.h"
#include "sensor/BT_ManagerScript.h"
#include "sensor/Main_Senser.h"
#include "shell/ShellScenes.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kInnerVariable = "TOVARIX_DEVELOPER_OVERLAY_WINDOW_INNER";
constexpr const char* kSetup = "GameSetup_GateBallCourt01/BackImg/";

TEST(DeveloperOverlayWindow, F10ShowsTheBaseBlockOverACourtMatch) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "DeveloperOverlayWindowInner.*");
}

class DeveloperOverlayWindowInner : public MenuFixture {
  public:
    void TestBody() override {
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("developer overlay"));
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        // Sensor play with the simulated sensor "A0000001" held still at a yaw of 30 degrees and
        // the worker thread that turns its samples into the pose the pages show.
        Main_Senser::s_ThreadStart = true;
        GolfDocment::gOption.m_BlueTooth_LinkPlay = true;
        GolfDocment::m_SenInfo.m_MainSenser_LoopUse = true;
        const auto central = std::make_shared<SimulatedCentral>();
        BleCentral::Install(central);
        SimulatedSwingDef still;
        still.m_AddressYaw = 30.0f;
        still.m_HoldSamples = 1000000;
        SimulatedSensorDef def;
        def.m_ID = "5C:F3:70:00:00:01";
        def.m_Name = "A0000001";
        def.m_Motion = still.Motion();
        SimulatedSensor& simulated = central->AddSensor(def);
        GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD(def.m_Name, def.m_ID);
        std::filesystem::create_directories(Play("Loading"));
        GameObject* root = BuildMainProcessor();
        Object::DontDestroyOnLoad(root);
        Main_Senser* senser = root->GetComponent<Main_Senser>();
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
        ASSERT_TRUE(SceneManager::LoadSceneNow(GameSelect01::kSceneName));
        rig.Frame();
        ASSERT_TRUE(rig.ClickWidget("GameSelect01/BackImg/Court"));
        ASSERT_TRUE(rig.ClickWidget(std::string(kSetup) + "Tab2"));
        ASSERT_TRUE(rig.ClickWidget(std::string(kSetup) + "Tabs/Option/Content/Start"));
        for (int frame = 0; frame < 60 * 10 && !Loaded(); ++frame) {
            rig.Frame();
        }
        ASSERT_TRUE(Loaded());
        for (int frame = 0; frame < 600 && !Shown("PopGateBallBoard/MainMesh/ButExit"); ++frame) {
            rig.Frame();
        }
        ASSERT_TRUE(rig.ClickWidget("PopGateBallBoard/MainMesh/ButExit"));
        rig.Frame();
        ASSERT_FALSE(GolfDocment::m_DebugKey_Show);

        // The sensor connected and made active; once the worker runs and has taken the
        // ready-up's reset, the record is armed as the ready key arms it and the sensor asked
        // for its motion data (page 5's "MDRQ"), so the worker takes its samples.
        ASSERT_TRUE(senser->m_SenMgr.exists());
        BT_ManagerScript& link = *senser->m_SenMgr;
        link.Scan();
        rig.Frame();
        link.Connect(def.m_ID);
        for (int frame = 0; frame < 60 && !link.IsConnect(def.m_ID); ++frame) {
            rig.Frame();
        }
        ASSERT_TRUE(link.IsConnect(def.m_ID));
        ASSERT_TRUE(link.SetActiveID(def.m_ID));
        auto& record = GolfDocment::m_SenData;
        for (int frame = 0;
             frame < 600 && (record.m_Senser_ReSet.load() || record.m_Thread_Count.load() == 0);
             ++frame) {
            rig.Frame();
        }
        record.Ready_Arm();
        link.RequestMotionData();
        for (int frame = 0; frame < 60 && !simulated.Streaming(); ++frame) {
            rig.Frame();
        }
        ASSERT_TRUE(simulated.Streaming());
        for (int frame = 0; frame < 120; ++frame) {
            rig.Frame();
        }

        // "F10" at GUI (406, 10, 58, 60): its centre is 40 px below the top.
        rig.Click({435.0f, 720.0f - 40.0f});
        ASSERT_TRUE(GolfDocment::m_DebugKey_Show);
        rig.Frame();
        const GlImage shot = rig.Capture();
        ASSERT_FALSE(shot.empty());
        if (const char* folder = std::getenv("TOVARIX_WINDOW_CAPTURES")) {
            GlImageFile::WritePng(std::string(folder) + "/developer_overlay.png", shot);
        }
        int baseRows = 0;
        for (const GUICall& call : GUI::calls()) {
            const bool base =
                call.text.rfind("[BASE]", 0) == 0 || call.text.rfind("[SHOT]", 0) == 0;
            baseRows += base ? 1 : 0;
        }
        EXPECT_EQ(baseRows, 6);
        // Red letters of the base block, rows 1 to 7 (GUI y 42 to 174).
        int red = 0;
        for (int y = 720 - 174; y < 720 - 42; ++y) {
            for (int x = 10; x < 420; ++x) {
                const std::size_t o = shot.offset(x, y);
                red += shot.rgba[o] > 180 && shot.rgba[o + 1] < 90 && shot.rgba[o + 2] < 90 ? 1 : 0;
            }
        }
        EXPECT_GT(red, 1000);
        // Every glyph of the overlay lies inside the screen.
        const ImDrawData* data = rig.drawData();
        ASSERT_NE(data, nullptr);
        ASSERT_GT(data->CmdListsCount, 0);
        const ImDrawList& gui = *data->CmdLists[data->CmdListsCount - 1];
        ExpectInsideTheScreen(gui);

        // The F9 button four times: page type 4, the sensor supervisor's pages.
        for (int i = 0; i < 4; ++i) {
            rig.Click({375.0f, 720.0f - 40.0f});
        }
        ASSERT_EQ(GolfDocment::m_DebugKey_Type, 4);
        rig.Frame();
        const GlImage sensor = rig.Capture();
        if (const char* folder = std::getenv("TOVARIX_WINDOW_CAPTURES")) {
            GlImageFile::WritePng(std::string(folder) + "/developer_sensor_page.png", sensor);
        }
        bool viewType = false;
        bool readyState = false;
        std::string xyz;
        for (const GUICall& call : GUI::calls()) {
            viewType = viewType || call.text == "View Type";
            readyState = readyState || call.text.rfind("Ready State : ", 0) == 0;
            xyz = call.text.rfind("XYZ : ", 0) == 0 ? call.text : xyz;
        }
        EXPECT_TRUE(viewType);
        EXPECT_TRUE(readyState);
        // The active sensor's angles, written roll, pitch, yaw: the still pose's, to the
        // resolution of the sensor's frames.
        std::istringstream row(xyz.substr(std::min<std::size_t>(xyz.size(), 6)));
        float roll = 0.0f;
        float pitch = 0.0f;
        float yaw = 0.0f;
        char comma = 0;
        row >> roll >> comma >> pitch >> comma >> yaw;
        ASSERT_TRUE(row) << xyz;
        EXPECT_NEAR(yaw, 30.0f, 0.05f) << xyz;
        EXPECT_NEAR(pitch, still.m_AddressPitch, 0.05f) << xyz;
        EXPECT_NEAR(roll, 0.0f, 0.05f) << xyz;
        EXPECT_EQ(rig.widgetStats().placeholders, 0);
        ExpectInsideTheScreen(*rig.drawData()->CmdLists[rig.drawData()->CmdListsCount - 1]);
    }

  private:
    // Every vertex of the list (the immediate GUI's glyphs and boxes) lies inside the screen.
    static void ExpectInsideTheScreen(const ImDrawList& list) {
        ASSERT_GT(list.VtxBuffer.Size, 0);
        for (const ImDrawVert& v : list.VtxBuffer) {
            ASSERT_GE(v.pos.x, 0.0f);
            ASSERT_LE(v.pos.x, 1280.0f);
            ASSERT_GE(v.pos.y, 0.0f);
            ASSERT_LE(v.pos.y, 720.0f);
        }
    }
    static bool Loaded() {
        const GameObject* go = GameObject::Find("GamePlay_Base");
        const auto* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
        return loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState;
    }
    bool Shown(const char* path) const { return h_.IsShown(path); }
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest(
            "DeveloperOverlayWindowInner", "BaseBlockOverTheCourt", nullptr, nullptr, __FILE__,
            __LINE__, []() -> ::testing::Test* { return new DeveloperOverlayWindowInner; });
    }
    return true;
}();

}  // namespace
