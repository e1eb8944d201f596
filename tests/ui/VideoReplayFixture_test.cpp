#include "fixtures/VideoReplayFixture.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "fixtures/FixtureScenes.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/Texture2D.h"
#include "ui/PopVideo1.h"

namespace ui_test {
namespace {

// From the camera to the replay: the synthetic camera's frames are stored while capture is
// armed, the window of the swing is built from them and the replay shows them in order.
TEST_F(UiTest, TheCamerasFramesComeBackInTheReplayInTheirOrder) {
    m_Harness->UseSyntheticCamera(1);
    PlatformInfo::SetSystemMemoryMB(2000);
    RegisterFixtureScenes();
    ASSERT_TRUE(SceneManager::LoadSceneNow(VideoReplayFixture::kScene));
    m_Harness->Step(2 * VideoReplayFixture::kFramesNeeded + 4);
    ASSERT_TRUE(SceneManager::IsLoaded(PopVideo1::kSceneName));
    auto& video = GolfDocment::gWebVideo;
    EXPECT_TRUE(video.m_RePlay_Active);
    EXPECT_EQ(video.m_RePlay_Count, 41);
    EXPECT_FALSE(video.m_Capture_Save);
    auto* pop = GameObject::Find(PopVideo1::kSceneName)->GetComponent<PopVideo1>();
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->PictureTexture(), nullptr);
    EXPECT_EQ(pop->PictureTexture()->width(), 320);
    EXPECT_EQ(pop->PictureTexture()->height(), 240);
    const std::uint32_t first =
        SyntheticCamera::FrameNumberOf(pop->PictureTexture()->GetPixel32(0, 0));
    // Frames of 0.25 s on the scene's own frame clock: past the first picture's hold, then one
    // picture a frame.
    constexpr float kQuarter = 0.25f;
    m_Harness->Step(5, kQuarter);
    for (int frame = 1; frame <= 10; ++frame) {
        ASSERT_EQ(pop->m_Video_FrameNum, frame);
        EXPECT_EQ(SyntheticCamera::FrameNumberOf(pop->PictureTexture()->GetPixel32(0, 0)),
                  first + static_cast<std::uint32_t>(frame));
        m_Harness->Step(1, kQuarter);
    }
}

}  // namespace
}  // namespace ui_test
