/*
 * Runs the video keeper against a synthetic camera and checks which frames land in the capture
 * ring and when the camera plays. The fixture puts GolfProcessorVideo on a GameObject, meets the
 * conditions for a capture and steps one frame; its tests then change the shared GolfDocment
 * state, step the harness and read the ring entries back. Camera frames carry their number in
 * pixel (0, 0), so a test can tell which frame an entry holds. The last two tests build their own
 * harness, because they need another size option or less memory in place before the component's
 * first frame.
 */
#include "ui/GolfProcessorVideo.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "model/GolfDocment.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/engine/GameObject.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Texture2D.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfVideoImage;

// The video keeper started on a machine with one synthetic 30 fps camera and enough memory,
// the video option on, in gateball practice with a hole and a player.
class GolfProcessorVideoTest : public ::testing::Test {
  protected:
    // Camera, memory size and video option come before the component, whose setup depends on them:
    // with 899 MB instead of 2000 there is no camera at all. The two closing asserts keep a test
    // body from running, and from using a null Camera(), when that setup failed.
    void SetUp() override {
        PlatformLog::SetEcho(false);
        m_Camera = m_Harness.UseSyntheticCamera(1);
        PlatformInfo::SetSystemMemoryMB(2000);
        GolfDocment::gOption.m_Video_Active = true;
        GameObject::Create("GolfVideo")->AddComponent<GolfProcessorVideo>();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gUser.UserPlay_SetSlot(0);
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_PRACTICE1;
        // Stored entries must carry this number, and 4 tells them apart from entries not yet
        // filled, which hold -1.
        GolfDocment::m_SenData.m_ShotCount = 4;
        m_Harness.Step();
        ASSERT_TRUE(Video().m_Active);
        ASSERT_NE(Camera(), nullptr);
    }

    static _GolfLib::GolfVideoMgr& Video() { return GolfDocment::gWebVideo; }
    // Borrowed pointer: the video manager keeps the ownership, and the result is null when no
    // camera was set up.
    static WebCamTexture* Camera() { return Video().m_WebCamTexture.get(); }
    static const GolfVideoImage& Entry(int slot) {
        return Video().m_Capture_Data[static_cast<std::size_t>(slot)];
    }
    // Meaningful only for an entry that already holds a camera frame, since the number is read out
    // of the pixel itself.
    static std::uint32_t FrameOf(int slot) {
        return SyntheticCamera::FrameNumberOf(Entry(slot).m_Texture->GetPixel32(0, 0));
    }
    // Does by hand what an armed sensor swing otherwise brings about, so these tests need no
    // sensor.
    void Arm() {
        Video().m_Capture_Save = true;
        Video().Capture_SetShotNum(-1);
    }

    Harness m_Harness;
    std::shared_ptr<SyntheticCamera> m_Camera;
};

TEST_F(GolfProcessorVideoTest, ArmedInPracticeEverySecondAppFrameStoresTheNextCameraFrame) {
    Arm();
    m_Harness.Step();
    // The slot names the entry written last, not the next free one. It starts at 0, so the first
    // frame stored goes to entry 1.
    const int first = Video().m_Capture_Slot;
    ASSERT_GE(first, 1);
    // A 30 fps camera at 60 app frames a second: one entry every second app frame.
    for (int i = 1; i <= 20; ++i) {
        m_Harness.Step();
        // The new camera frame may fall on either step of a pair, so after one step the slot may
        // still be first + i - 1. Only after both steps is it exactly first + i.
        const int afterOne = Video().m_Capture_Slot;
        m_Harness.Step();
        ASSERT_EQ(Video().m_Capture_Slot, first + i) << i;
        ASSERT_GE(afterOne, first + i - 1) << i;
    }
    for (int slot = first; slot <= first + 20; ++slot) {
        ASSERT_EQ(Entry(slot).m_ShotNum, 4) << slot;
        ASSERT_EQ(Entry(slot).m_Texture->width(), 320) << slot;
        ASSERT_EQ(Entry(slot).m_Texture->height(), 240) << slot;
        // Consecutive numbers prove that no camera frame was skipped or stored twice.
        if (slot > first) {
            ASSERT_EQ(FrameOf(slot), FrameOf(slot - 1) + 1) << slot;
        }
    }
    // The twenty pairs end at first + 20, so the next entry must be untouched: still tagged -1,
    // with its 16 pixel wide setup texture instead of a 320 x 240 one.
    EXPECT_EQ(Entry(first + 21).m_ShotNum, -1);
    EXPECT_EQ(Entry(first + 21).m_Texture->width(), 16);
}

// Compares texture addresses: the first store has to swap the setup texture for another one, and a
// second round of the ring has to write into that same object.
TEST_F(GolfProcessorVideoTest, TheFirstFrameReplacesAnEntrysTextureLaterOnesReuseIt) {
    Arm();
    const Texture2D* setup = Entry(1).m_Texture.get();
    m_Harness.Step(4);
    ASSERT_GE(Video().m_Capture_Slot, 1);
    const Texture2D* first = Entry(1).m_Texture.get();
    EXPECT_NE(first, setup);
    Video().m_Capture_Slot = 0;  // the ring comes round to entry 1 again
    m_Harness.Step(4);
    EXPECT_EQ(Entry(1).m_Texture.get(), first);
    // The same address alone would also fit an entry that was never written again; a revision of 2
    // or more shows the second write.
    EXPECT_GE(first->revision(), 2u);
}

TEST_F(GolfProcessorVideoTest, NothingIsStoredWhereTheCaptureStepStops) {
    struct Case {
        const char* what;
        void (*change)();
        bool paused;  // the camera is paused, not merely left alone
    };
    // Two of the six cases, the popup and the disarmed capture, stop the storing but leave the
    // camera running. The other four also pause it.
    const Case cases[] = {
        {"replay popup up", [] { GolfDocment::gViewDlg.m_Pop_Video1 = true; }, false},
        {"court match", [] { GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1; }, true},
        {"video off", [] { GolfDocment::gOption.m_Video_Active = false; }, true},
        {"no hole", [] { GolfDocment::gCourse.Hole_SetSelect(40); }, true},
        {"no player", [] { GolfDocment::gUser.UserPlay_SetSlot(-1); }, true},
        {"not armed", [] { GolfDocment::gWebVideo.m_Capture_Save = false; }, false},
    };
    for (const Case& c : cases) {
        // Undoes whatever the previous case changed. The two steps then give a paused camera time
        // to start again, which the assert confirms, so a case cannot pass on a pause left over
        // from the one before.
        Arm();
        GolfDocment::gViewDlg.m_Pop_Video1 = false;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_PRACTICE1;
        GolfDocment::gOption.m_Video_Active = true;
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gUser.UserPlay_SetSlot(0);
        m_Harness.Step(2);
        ASSERT_TRUE(Camera()->isPlaying()) << c.what;
        c.change();
        const int slot = Video().m_Capture_Slot;
        // Ten app frames would bring five new entries if the capture were still running.
        m_Harness.Step(10);
        EXPECT_EQ(Video().m_Capture_Slot, slot) << c.what;
        EXPECT_EQ(Camera()->isPlaying(), !c.paused) << c.what;
    }
}

TEST_F(GolfProcessorVideoTest, APausedCameraStartsWhenArmedAndStoresFromTheNextFrame) {
    Camera()->Pause();
    Arm();
    // This step only restarts the camera, so the slot stays at 0; the three steps after it are
    // enough for a first entry.
    m_Harness.Step();
    EXPECT_TRUE(Camera()->isPlaying());
    EXPECT_EQ(Video().m_Capture_Slot, 0);
    m_Harness.Step(3);
    EXPECT_GE(Video().m_Capture_Slot, 1);
}

TEST_F(GolfProcessorVideoTest, ViewsOutsidePlayStopTheCameraAsTheyShould) {
    struct Case {
        _VIEW_MODE view;
        bool settingsOpen;
        bool videoOn;
        bool playing;  // after the frame
    };
    // The NO view leaves a playing camera alone. In SELECT the open settings decide: with them
    // open the camera plays on whether video is on or off, with them closed it stops in both
    // cases.
    const Case cases[] = {
        {_VIEW_MODE::UPDATE, false, true, false},
        {_VIEW_MODE::START, false, true, false},
        {_VIEW_MODE::SETUP, false, true, false},
        {_VIEW_MODE::NO, false, true, true},
        {_VIEW_MODE::SELECT, true, true, true},
        {_VIEW_MODE::SELECT, true, false, true},
        {_VIEW_MODE::SELECT, false, true, false},
        // The settings' video page plays the camera with video off too: closing them stops it.
        {_VIEW_MODE::SELECT, false, false, false},
    };
    for (const Case& c : cases) {
        // Started anew for every case, so that a stopped camera is the work of this case's single
        // frame.
        Camera()->Play();
        ASSERT_TRUE(Camera()->isPlaying());
        GolfDocment::gPlay.m_ViewMode = c.view;
        GolfDocment::gViewDlg.m_PopOpiton_Main2 = c.settingsOpen;
        GolfDocment::gOption.m_Video_Active = c.videoOn;
        m_Harness.Step();
        EXPECT_EQ(Camera()->isPlaying(), c.playing)
            << static_cast<int>(c.view) << " " << c.settingsOpen << " " << c.videoOn;
    }
}

TEST(GolfProcessorVideoSizeTest, TheFirstFrameAsksForTheSizeOfTheOptionOnce) {
    // Size 0 asks for 320 x 240, sizes 1 and 2 both for 640 x 480. Each size gets a fresh
    // component, since only the first frame makes the request.
    for (const int sizeType : {0, 1, 2}) {
        Harness harness;
        PlatformLog::SetEcho(false);
        harness.UseSyntheticCamera(1);
        PlatformInfo::SetSystemMemoryMB(2000);
        GolfDocment::gOption.m_Video_SizeType = sizeType;
        GameObject::Create("GolfVideo")->AddComponent<GolfProcessorVideo>();
        harness.Step();
        WebCamTexture* camera = GolfDocment::gWebVideo.m_WebCamTexture.get();
        ASSERT_NE(camera, nullptr);
        EXPECT_FALSE(GolfDocment::gWebVideo.m_SizeChange);
        EXPECT_EQ(camera->requestedWidth(), sizeType != 0 ? 640 : 320) << sizeType;
        EXPECT_EQ(camera->requestedHeight(), sizeType != 0 ? 480 : 240) << sizeType;
        // Switches to the other size after the request was made: with size 0 the option becomes 1,
        // yet the camera must still be asked for 320.
        GolfDocment::gOption.m_Video_SizeType = sizeType != 0 ? 0 : 1;
        harness.Step();
        EXPECT_EQ(camera->requestedWidth(), sizeType != 0 ? 640 : 320) << sizeType;
    }
}

TEST(GolfProcessorVideoSetupTest, WithoutEnoughMemoryThereIsNoCameraAndTheOptionsGoOff) {
    Harness harness;
    PlatformLog::SetEcho(false);
    harness.UseSyntheticCamera(1);
    PlatformInfo::SetSystemMemoryMB(899);
    // Both options start out switched on, so finding them off and 0 afterwards shows that the
    // keeper itself reset them.
    GolfDocment::gOption.m_Video_Active = true;
    GolfDocment::gOption.m_Video_SizeType = 1;
    GameObject::Create("GolfVideo")->AddComponent<GolfProcessorVideo>();
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_PRACTICE1;
    GolfDocment::gWebVideo.m_Capture_Save = true;
    harness.Step(5);
    EXPECT_FALSE(GolfDocment::gWebVideo.m_Active);
    EXPECT_EQ(GolfDocment::gWebVideo.m_WebCamTexture, nullptr);
    EXPECT_FALSE(GolfDocment::gOption.m_Video_Active);
    EXPECT_EQ(GolfDocment::gOption.m_Video_SizeType, 0);
    EXPECT_EQ(GolfDocment::gWebVideo.m_Capture_Slot, 0);
}

}  // namespace
