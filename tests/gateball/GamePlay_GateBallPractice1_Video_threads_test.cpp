#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "ContentRegistry.h"
#include "gateball/GamePlay_GateBallPractice1.h"
#include "gateball/GameSelect01.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/Texture2D.h"
#include "play/GamePlay_Base.h"
#include "swing/SwingThreadsFixture.h"
#include "ui/PopVideo1.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfVideoMgr;

constexpr const char* kPractice = GamePlay_GateBallPractice1::kObjectName;

std::uint32_t FrameNumber(const Texture2D& texture) {
    return SyntheticCamera::FrameNumberOf(texture.GetPixel32(0, 0));
}

// Gateball practice with video and its automatic replay switched on, from the main menu's
// practice button on: a synthetic camera, the persistent root as the app builds it, and a
// scripted putt of the simulated sensor through the worker thread and the real analysis.
class PracticeVideoSwingTest : public swing_test::SwingThreadsTest {
  protected:
    void SetUp() override {
        SwingThreadsTest::SetUp();
        SwingAnalysis::Install({});
        RegisterAllContent();
        m_Harness->UseSyntheticCamera(1);
        PlatformInfo::SetSystemMemoryMB(2000);
        GolfDocment::gOption.m_AngleCorrection_HitYes_Putter = 20;
        GolfDocment::gOption.m_Video_Active = true;
        GolfDocment::gOption.m_Video_PlayAuto = true;
    }

    static GolfBall& Ball() { return GolfDocment::gUser.m_UserData[0].m_BallData; }
    static bool BallIs(_BALL_STATE state) { return Ball().GetState() == static_cast<int>(state); }

    // Steps until `done` holds, at most `frames` frames; answers whether it held.
    template <class Done>
    bool StepUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // The sensor made active in the main menu, then from the menu's practice button until the
    // hole is loaded and the ball readied.
    SimulatedSensor& OpenPractice() {
        Boot();
        EXPECT_TRUE(m_Harness->LoadScene(GameSelect01::kSceneName));
        Step(kLoopFrames);
        SimulatedSensor& sensor = Active(1);
        EXPECT_TRUE(Tap("GameSelect01/BackImg/Practice"));
        EXPECT_TRUE(StepUntil(
            [] {
                GameObject* go = GameObject::Find("GamePlay_Base");
                const auto* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
                return loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState;
            },
            400));
        EXPECT_TRUE(
            StepUntil([] { return BallIs(_BALL_STATE::READY) && !Ball().Event_GetReady(); }, 40));
        Step();
        // The ready-up asks the worker to clear the sensor state; it does so on its next pass,
        // which has to come before the arming or it would disarm the swing.
        while (GolfDocment::m_SenData.m_Senser_ReSet.load()) {
            std::this_thread::yield();
        }
        return sensor;
    }

    // Arms the sensor with key 2 and streams the putt until the sensor stops streaming.
    void SwingThePutt(SimulatedSensor& sensor) {
        sensor.SetMotion(SimulatedSwingDef{}.Motion());
        Step(4);
        sensor.PressKey(2);
        Step();
        sensor.ReleaseKey(2);
        Step();
        ASSERT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 1);
        ASSERT_TRUE(GolfDocment::gWebVideo.m_Capture_Save);
        constexpr int kBatch = 10;
        for (int sent = 0; sent < 1000 && sensor.Streaming() && BallIs(_BALL_STATE::READY);
             sent += kBatch) {
            sensor.Advance(kBatch / 200.0);
            Step();
            Drain();
        }
    }
};

// The swing fills the ring with the camera's frames tagged with its number, the launch makes
// the replay window of those frames and stops the capture, the replay opens by itself after
// the ball has rested, shows the window's frames in order once without any control and
// closes, and the practice screen comes back with the replay button for the next shot.
TEST_F(PracticeVideoSwingTest, APuttIsReplayedOnceAfterTheBallStops) {
    SimulatedSensor& sensor = OpenPractice();
    ASSERT_FALSE(HasFailure());
    GolfVideoMgr& video = GolfDocment::gWebVideo;
    ASSERT_TRUE(video.m_Active);
    EXPECT_TRUE(m_Harness->IsShown(std::string(kPractice) + "/VideoPanels/VideoView/Image"));
    EXPECT_FALSE(m_Harness->IsShown(std::string(kPractice) + "/VideoPanels/RePlay"));

    ASSERT_NO_FATAL_FAILURE(SwingThePutt(sensor));
    ASSERT_TRUE(StepUntil([] { return !BallIs(_BALL_STATE::READY); }, 8));
    ASSERT_TRUE(BallIs(_BALL_STATE::MOVE));
    const int shot = GolfDocment::m_SenData.m_ShotCount.load();
    EXPECT_FALSE(video.m_Capture_Save);
    ASSERT_TRUE(video.m_RePlay_Active);
    ASSERT_EQ(video.m_RePlay_Count, 41);
    std::vector<std::uint32_t> window;
    for (int k = 0; k < video.m_RePlay_Count; ++k) {
        const auto* entry =
            video.Capture_GetData(GolfVideoMgr::Capture_GetRangeSlot(video.m_RePlay_Start + k));
        ASSERT_NE(entry->m_Texture, nullptr) << k;
        ASSERT_EQ(entry->m_ShotNum, shot) << k;
        window.push_back(FrameNumber(*entry->m_Texture));
        if (k > 0) {
            ASSERT_GT(window[k], window[k - 1]) << k;
        }
    }
    EXPECT_EQ(GolfVideoMgr::Capture_GetRangeSlot(video.m_RePlay_Start + 40), video.m_Capture_Slot);

    ASSERT_TRUE(StepUntil([] { return SceneManager::IsLoaded(PopVideo1::kSceneName); }, 200));
    EXPECT_TRUE(BallIs(_BALL_STATE::STOP));
    EXPECT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 1u);
    EXPECT_TRUE(video.m_RePlay_Auto);
    Step();
    auto* pop = GameObject::Find(PopVideo1::kSceneName)->GetComponent<PopVideo1>();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Video1);
    EXPECT_EQ(GameObject::Find(kPractice), nullptr) << "the practice screen is hidden";
    for (const auto& button : pop->m_ButtonRight) {
        EXPECT_FALSE(button->activeSelf());
    }
    for (const auto& button : pop->m_ButtonLeft) {
        EXPECT_FALSE(button->activeSelf());
    }

    // Frame 0 leaves on the 5th frame of 0.25 s, frames 1 to 39 one a frame, the last one is
    // held 5 frames, then the popup closes.
    std::vector<int> shown;
    for (int guard = 0; guard < 100 && SceneManager::IsLoaded(PopVideo1::kSceneName); ++guard) {
        ASSERT_EQ(GolfDocment::gPlay.m_TimeMove, 0.25f);
        ASSERT_EQ(FrameNumber(*pop->PictureTexture()), window[pop->m_Video_FrameNum]);
        shown.push_back(pop->m_Video_FrameNum);
        Step();
    }
    std::vector<int> expected(4, 0);
    for (int k = 1; k < 40; ++k) {
        expected.push_back(k);
    }
    expected.insert(expected.end(), 5, 40);
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(SceneManager::IsLoaded(PopVideo1::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Video1);
    ASSERT_NE(GameObject::Find(kPractice), nullptr) << "the practice screen is back";

    ASSERT_TRUE(StepUntil([] { return BallIs(_BALL_STATE::READY); }, 40));
    Step();
    EXPECT_TRUE(m_Harness->IsShown(std::string(kPractice) + "/VideoPanels/RePlay"));
    EXPECT_TRUE(m_Harness->IsShown(std::string(kPractice) + "/VideoPanels/VideoView/Image"));
}

}  // namespace
