// The developer overlay's tuning page over a court match in a real window under Xvfb with
// Mesa's software OpenGL, in the developer edition: the window's mouse switches the overlay on
// (F10) and steps it to the tuning page (F8); every panel keeps to its own rectangles on the
// screen and the editors' captions are drawn. The test program runs itself again under Xvfb
// with kInnerVariable set, which registers the inner test.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "devtools/MainProcessor_DebugKey.h"
#include "devtools/TuningPageRects.h"
#include "gateball/GameSelect01.h"
#include "gateball/GateBallPlay.h"
#include "model/GolfDocment.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/render/GlImageFile.h"
#include "play/GamePlay_Base.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/SoundManager.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kInnerVariable = "TOVARIX_TUNING_PAGE_WINDOW_INNER";
constexpr const char* kSetup = "GameSetup_GateBallCourt01/BackImg/";

TEST(TuningPageWindow, EditorsOverTheCourtKeepApart) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "TuningPageWindowInner.*");
}

class TuningPageWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        TestFolder top("tovarix_tuning_window");
        std::filesystem::create_directories(top / "data" / "CourseData" / "Loading");
        AppPaths::SetDataFolder((top / "data").string());
        GolfDocment::m_Directory_CousePlay = (top / "data" / "CourseData").string();
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("tuning page"));

        RegisterAllContent();
        SoundManager::CreateService();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        // The persistent main root as the shell builds it for play, with the overlay.
        GameObject* root = GameObject::Create("MainProcessor");
        Object::DontDestroyOnLoad(root);
        root->AddComponent<GolfProcessorMain>();
        BuildPlayProcessors(root->transform());
        BuildGateBallPlay(*root);
        auto* key = root->AddComponent<MainProcessor_DebugKey>();
        ASSERT_TRUE(SceneManager::LoadSceneNow(GameSelect01::kSceneName));
        rig.Frame();
        ASSERT_TRUE(rig.ClickWidget("GameSelect01/BackImg/Court"));
        ASSERT_TRUE(rig.ClickWidget(std::string(kSetup) + "Tab2"));
        ASSERT_TRUE(rig.ClickWidget(std::string(kSetup) + "Tabs/Option/Content/Start"));
        bool loaded = false;
        for (int guard = 0; guard < 2000 && !loaded; ++guard) {
            GameObject* go = GameObject::Find("GamePlay_Base");
            const GamePlay_Base* loader =
                go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            loaded = loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState;
            if (!loaded) {
                GolfDocment::gPlay.m_TimeMove = 0.1f;
                Engine::Step(0.1f);
            }
        }
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(SceneManager::IsLoaded("05100_01H"));
        rig.Frame();

        // The frame's buttons through the window's mouse: F10 (406, 10, 58, 60), F8 (230, 10,
        // 58, 28), GUI pixels from the top left.
        const float height = 720.0f;
        rig.Click({406.0f + 29.0f, height - 40.0f});
        EXPECT_TRUE(GolfDocment::m_DebugKey_Show);
        rig.Click({230.0f + 29.0f, height - 24.0f});
        EXPECT_EQ(GolfDocment::m_DebugKey_Type, 12);
        rig.Frame();
        const GlImage shot = rig.Capture();
        ASSERT_FALSE(shot.empty());
        if (const char* out = std::getenv("TOVARIX_TUNING_PAGE_CAPTURE")) {
            GlImageFile::WritePng(out, shot);
        }
        // The editor's caption is drawn: light glyph pixels inside the Iron 7 row's box.
        int light = 0;
        for (int y = 310 + 6; y < 310 + 22; ++y) {
            for (int x = 545; x < 695; ++x) {
                const std::size_t o = shot.offset(x, static_cast<int>(height) - 1 - y);
                light += shot.rgba[o] > 180 && shot.rgba[o + 1] > 180 && shot.rgba[o + 2] > 180;
            }
        }
        EXPECT_GT(light, 30);
        // Every glyph of the overlay lies inside the screen.
        const ImDrawData* data = rig.drawData();
        ASSERT_NE(data, nullptr);
        ASSERT_GT(data->CmdListsCount, 0);
        const ImDrawList& gui = *data->CmdLists[data->CmdListsCount - 1];
        ASSERT_GT(gui.VtxBuffer.Size, 0);
        for (const ImDrawVert& v : gui.VtxBuffer) {
            ASSERT_GE(v.pos.x, 0.0f);
            ASSERT_LE(v.pos.x, 1280.0f);
            ASSERT_GE(v.pos.y, 0.0f);
            ASSERT_LE(v.pos.y, height);
        }
        const auto panels = tuning_page::Panels(*key);
        EXPECT_FALSE(panels.front().rects.empty());  // the base block over the court
        EXPECT_EQ(tuning_page::Faults(panels, 1280.0f, height), std::vector<std::string>{});
        // The base block's red letters, which may run past their rows, lie under no other
        // panel's rectangle.
        for (std::size_t p = 1; p < panels.size(); ++p) {
            int red = 0;
            for (const Rect& r : panels[p].rects) {
                for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
                    for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                        const std::size_t o = shot.offset(x, static_cast<int>(height) - 1 - y);
                        red += shot.rgba[o] > 180 && shot.rgba[o + 1] < 90 && shot.rgba[o + 2] < 90;
                    }
                }
            }
            EXPECT_EQ(red, 0) << panels[p].name;
        }
    }
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("TuningPageWindowInner", "EditorsOverTheCourt", nullptr, nullptr,
                                __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new TuningPageWindowInner; });
    }
    return true;
}();

}  // namespace
