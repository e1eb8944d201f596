#include <gtest/gtest.h>

#include "model/GolfDocment.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/Texture2D.h"
#include "sensor/SupervisorFixture.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;

// The whole path from a sensor swing to a replay window: the supervisor arms the capture when
// the swing is armed, the video keeper on the root stores every camera frame tagged with the
// swing's number, and the frames make the swing's replay window.
class VideoCaptureSwingTest : public sensor_test::SupervisorTest {};

TEST_F(VideoCaptureSwingTest, AnArmedSensorSwingInPracticeFillsTheRingWithItsFrames) {
    m_Harness->UseSyntheticCamera(1);
    PlatformInfo::SetSystemMemoryMB(2000);
    GolfDocment::gOption.m_Video_Active = true;
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(5000);
    GolfDocment::gCourse.Hole_SetSelect(0);
    PlayView(_GAME_MODE::GATEBALL_PRACTICE1);
    BootToLoop();
    auto& video = GolfDocment::gWebVideo;
    ASSERT_TRUE(video.m_Active);
    SimulatedSensor& sensor = Active(1);
    Step(4);
    const int before = video.m_Capture_Slot;
    sensor.PressKey(2);
    Step();
    sensor.ReleaseKey(2);
    Step();
    ASSERT_TRUE(video.m_Capture_Save);
    const int shot = GolfDocment::m_SenData.m_ShotCount.load();
    // Frames of 0.25 s: the 30 fps camera has a new frame for every one of them.
    Step(45);
    const int stored = _GolfLib::GolfVideoMgr::Capture_GetRangeSlot(video.m_Capture_Slot - before);
    EXPECT_GE(stored, 45);
    std::uint32_t previous = 0;
    for (int i = stored - 1; i >= 0; --i) {
        const auto* entry = video.Capture_GetData(
            _GolfLib::GolfVideoMgr::Capture_GetRangeSlot(video.m_Capture_Slot - i));
        ASSERT_EQ(entry->m_ShotNum, shot) << i;
        const std::uint32_t number =
            SyntheticCamera::FrameNumberOf(entry->m_Texture->GetPixel32(0, 0));
        if (i != stored - 1) {
            ASSERT_GT(number, previous) << i;
        }
        previous = number;
    }
    video.RePlay_SetStartEnd(shot);
    EXPECT_TRUE(video.m_RePlay_Active);
    EXPECT_EQ(video.m_RePlay_Count, 41);
}

}  // namespace
