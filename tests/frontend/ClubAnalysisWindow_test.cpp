// The club-analysis dialog in a real window under Xvfb with Mesa's software OpenGL: the putter
// panel over the gateball practice, and the full-swing panels with the swing guide, whose
// figure and arrows the guide camera draws inside the guide panel. The test
// program runs itself again under Xvfb with kInnerVariable set, which registers the inner
// test. With TOVARIX_CAPTURE_DIR set the captures are written there as PNG files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "gateball/GamePlay_GateBallPractice1.h"
#include "hud/GamePlay_ClubAnalysis.h"
#include "hud/UnDownArrow2.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfTempData01.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/GlImageFile.h"
#include "platform/widgets/RectTransform.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kInnerVariable = "TOVARIX_CLUB_ANALYSIS_WINDOW_INNER";

struct Rgb {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

Rgb PixelAt(const GlImage& image, int x, int y) {
    const std::size_t o = image.offset(x, y);
    return {image.rgba[o] / 255.0f, image.rgba[o + 1] / 255.0f, image.rgba[o + 2] / 255.0f};
}

// Pixels in the screen rectangle [x0, x1) x [y0, y1) as light as the guide's figure.
int LightPixels(const GlImage& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2) {
            const Rgb p = PixelAt(image, x, y);
            n += p.r > 0.85f && p.g > 0.85f && p.b > 0.85f ? 1 : 0;
        }
    }
    return n;
}

void Keep(const GlImage& image, const char* name) {
    if (const char* dir = std::getenv("TOVARIX_CAPTURE_DIR")) {
        GlImageFile::WritePng(std::string(dir) + "/" + name, image);
    }
}

TEST(ClubAnalysisWindow, PutterPanelAndSwingGuideDrawInPlace) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "ClubAnalysisWindowInner.*");
}

class ClubAnalysisWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("club analysis"));
        RegisterAllContent();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gPlay.m_GameMode = _GolfLib::_GAME_MODE::GATEBALL_PRACTICE1;
        _GolfLib::GolfUser& u = *GolfDocment::gUser.UserData_GetSlot(0);
        u.Enable_SetPlay(true);
        u.GetBallData().SetState(static_cast<int>(_GolfLib::_BALL_STATE::READY));
        GolfDocment::gUser.UserPlay_SetSlot(0);
        ASSERT_TRUE(SceneManager::LoadSceneNow("GamePlay_GateBallPractice1"));
        rig.Frame();
        auto* dialog = GameObject::Find(GamePlay_ClubAnalysis::kObjectName)
                           ->GetComponent<GamePlay_ClubAnalysis>();
        ASSERT_NE(dialog, nullptr);
        _GolfLib::GolfTempData01 record;
        record.m_Stop_DistMove = 6.5f;
        GolfDocment::gTempMgr.PutResult_ListAdd(record);
        auto& request = GolfDocment::gClubAnalysis;
        request.m_Active = true;
        request.m_Shot.m_Club = 51;
        request.m_Shot.m_SwingPath_ClubRot = {0.0f, 4.0f, 0.0f};
        request.m_Shot.m_SwingTempo_Check1 = true;
        request.m_Shot.m_SwingTempo_Check2 = true;
        request.m_Shot.m_SwingTempo_Count1 = 50;
        request.m_Shot.m_SwingTempo_Count2 = 150;
        request.m_Event_Init = true;
        rig.Frame();
        rig.Frame();
        ASSERT_TRUE(dialog->m_DialogMesh[1]->activeSelf());
        const GlImage putter = rig.Capture();
        ASSERT_FALSE(putter.empty());
        Keep(putter, "club_analysis_putter.png");
        // The panel's body in the panel colour, the putter head's grey in the face view.
        const Rgb body = PixelAt(putter, 640 + 200, 380 - 200);
        EXPECT_NEAR(body.b, 0.27f, 0.05f);
        EXPECT_NEAR(body.r, 0.12f, 0.05f);
        const auto view =
            RectTransform::Of(GameObject::Find("GAMEPLAY_CLUB_ANALYSIS/Putter/FaceView"))
                ->GetWorldCorners();
        const Rgb head = PixelAt(putter, static_cast<int>((view[0].x + view[2].x) / 2.0f) - 20,
                                 static_cast<int>((view[0].y + view[2].y) / 2.0f));
        EXPECT_GT(head.r, 0.45f) << "the putter head's picture";

        request.m_Shot.m_Club = 27;
        request.m_Shot.m_SwingBack_ImgNum = 1;
        request.m_Event_Init = true;
        for (int i = 0; i < 60; ++i) {
            rig.Frame();  // the guide starts after 0.2 s; the figure is rising
        }
        ASSERT_TRUE(dialog->m_DialogMesh[2]->activeSelf());
        auto* guide = dialog->m_DialogMesh[2]->GetComponent<UnDownArrow2>();
        ASSERT_TRUE(guide->LiveAndDie);
        const GlImage swing = rig.Capture();
        Keep(swing, "club_analysis_guide.png");
        const auto corners =
            RectTransform::Of(GameObject::Find("GAMEPLAY_CLUB_ANALYSIS/SwingPath/View"))
                ->GetWorldCorners();
        const int x0 = static_cast<int>(corners[0].x);
        const int y0 = static_cast<int>(corners[0].y);
        const int x1 = static_cast<int>(corners[2].x);
        const int y1 = static_cast<int>(corners[2].y);
        // The guide camera's background fills the view; the figure is drawn in it.
        const Rgb back = PixelAt(swing, x0 + 60, y1 - 10);
        EXPECT_NEAR(back.r, 0.08f, 0.03f);
        EXPECT_NEAR(back.b, 0.20f, 0.03f);
        EXPECT_GT(LightPixels(swing, x0, y0, x1, y1), 40) << "the figure inside the guide view";
    }
};

}  // namespace

namespace {
const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("ClubAnalysisWindowInner", "Draws", nullptr, nullptr, __FILE__,
                                __LINE__,
                                []() -> ::testing::Test* { return new ClubAnalysisWindowInner(); });
    }
    return true;
}();
}  // namespace
