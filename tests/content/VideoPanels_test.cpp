/*
 * Builds the video panels in a scene of their own on top of the fixture, then works through them
 * by pointer: check the live picture, drag on it, tap the replay button. The steps share one
 * running scene and their order matters, because the tap ends with the panels hidden.
 */
#include "hud/VideoPanels.h"

#include <gtest/gtest.h>

#include "hud/VideoPanelFixture.h"
#include "ui/PopVideo1.h"

namespace hud_test {
namespace {

constexpr const char* kScene = "VideoPanelsContent";

// The practice screen's panels as the content builds them, in the conditions of the fixture.
class VideoPanelsContentTest : public VideoPanelTest {
  protected:
    void SetUp() override {
        VideoPanelTest::SetUp();
        SceneManager::Register(
            kScene, [] { AddVideoPanels(GameObject::Create("GAMEPLAY_GATEBALLPRACTICE1")); });
        ASSERT_TRUE(SceneManager::LoadSceneNow(kScene));
        m_Harness->Step();
    }
};

TEST_F(VideoPanelsContentTest, TheLivePanelShowsTheCameraAndTheButtonOpensTheReplay) {
    EXPECT_TRUE(m_Harness->IsShown("VideoPanels/VideoView/Image"));
    auto* view = GameObject::Find("VideoPanels")->GetComponent<GameModeDlg_VideoView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_ViewImage->texture(), GolfDocment::gWebVideo.m_WebCamTexture->texture());
    // Corners 0 and 2 are opposite each other: 344 - 24 by 384 - 144 gives a picture of 320 by
    // 240.
    EXPECT_EQ(view->m_ViewImageBox[0], Vector3(24.0f, 144.0f, 0.0f));
    EXPECT_EQ(view->m_ViewImageBox[2], Vector3(344.0f, 384.0f, 0.0f));
    const std::optional<Vector2> centre = m_Harness->WidgetCentre("VideoPanels/VideoView/Image");
    ASSERT_TRUE(centre.has_value());
    PointerTo(*centre, true);
    // The pointer travels 115 while held and is let go back at the centre, so the press and
    // release points are the same.
    PointerTo(*centre + Vector2(0.0f, 115.0f), true);
    PointerTo(*centre, false);
    EXPECT_TRUE(GolfDocment::gOption.m_Video_RotionY);

    // Set beforehand so that the check after the tap shows the tap cleared it.
    GolfDocment::gWebVideo.m_RePlay_Auto = true;
    m_Harness->ClearSounds();
    ASSERT_TRUE(m_Harness->TapWidget("VideoPanels/RePlay"));
    EXPECT_TRUE(SceneManager::IsLoaded(PopVideo1::kSceneName));
    EXPECT_FALSE(GolfDocment::gWebVideo.m_RePlay_Auto);
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
    m_Harness->Step();
    EXPECT_FALSE(m_Harness->IsShown("VideoPanels/RePlay"));
    EXPECT_FALSE(m_Harness->IsShown("VideoPanels/VideoView"));
}

}  // namespace
}  // namespace hud_test
