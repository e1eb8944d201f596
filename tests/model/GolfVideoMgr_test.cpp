/*
 * Checks the ring of 100 captured frames in GolfVideoMgr, the replay window cut from it and the
 * camera setup. Each entry carries a shot number, and the replay window is found by walking back
 * from the newest entry while that number matches. Slot arithmetic wraps at both ends, so a window
 * may start at a higher slot than it ends. Setup depends on the system memory and the cameras
 * present, and switches the video option off when it can't start.
 */
#include "model/GolfVideoMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "model/GolfOption.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/os/AppPaths.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/Texture2D.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

using namespace _GolfLib;

namespace {

TEST(GolfVideoMgrTest, TheRingIsBuiltWithItsSlotsAndNothingElse) {
    const GolfVideoMgr video;
    // The fatal assertions end the test at the first wrong entry, so one fault is not reported a
    // hundred times.
    for (int i = 0; i < GolfVideoMgr::kCaptureCount; ++i) {
        const GolfVideoImage& image = video.m_Capture_Data[static_cast<std::size_t>(i)];
        ASSERT_EQ(image.m_Slot, i);
        ASSERT_EQ(image.m_ShotNum, -1);
        ASSERT_EQ(image.m_Texture, nullptr);
    }
    EXPECT_TRUE(video.m_SizeChange);
    EXPECT_FALSE(video.m_Active);
    EXPECT_EQ(video.m_MemoryType, 0);
    EXPECT_EQ(video.m_Capture_Slot, 0);
    EXPECT_FALSE(video.m_WebCamDevices.has_value());
    EXPECT_EQ(video.m_WebCamTexture, nullptr);
    EXPECT_FALSE(video.m_RePlay_Active);
    EXPECT_EQ(static_cast<int>(_VIDEO_STATE::END), 3);
}

TEST(GolfVideoMgrTest, SlotStepsWrapAtTheRingsEnds) {
    GolfVideoMgr video;
    const int steps[][2] = {{0, 1}, {98, 99}, {99, 0}};
    for (const auto& s : steps) {
        video.m_Capture_Slot = s[0];
        video.Capture_SlotNext();
        EXPECT_EQ(video.m_Capture_Slot, s[1]) << s[0];
    }
    // The cases span one full ring on either side of the valid slots. Stepping back up to 99
    // entries from any slot gives at least -99, which still lands inside that span.
    const int ranges[][2] = {{-100, 0}, {-1, 99}, {0, 0}, {99, 99}, {100, 0}, {199, 99}};
    for (const auto& r : ranges) {
        EXPECT_EQ(GolfVideoMgr::Capture_GetRangeSlot(r[0]), r[1]) << r[0];
    }
    EXPECT_EQ(video.Capture_GetData(-1), nullptr);
    EXPECT_EQ(video.Capture_GetData(100), nullptr);
    ASSERT_NE(video.Capture_GetData(0), nullptr);
    EXPECT_EQ(video.Capture_GetData(0)->m_Slot, 0);
    ASSERT_NE(video.Capture_GetData(99), nullptr);
    EXPECT_EQ(video.Capture_GetData(99)->m_Slot, 99);
}

TEST(GolfVideoMgrTest, EveryEntryTakesTheShotNumberAndTheTextureSize) {
    GolfVideoMgr video;
    video.Capture_SetShotNum(7);
    for (const GolfVideoImage& image : video.m_Capture_Data) {
        ASSERT_EQ(image.m_ShotNum, 7);
    }
    video.Capture_CreateTextureSize(16, 16);
    // Collecting the addresses shows that each entry has its own texture. If entries shared one, a
    // new frame would overwrite older ones, and the set would hold fewer than 100.
    std::set<const Texture2D*> made;
    for (const GolfVideoImage& image : video.m_Capture_Data) {
        ASSERT_NE(image.m_Texture, nullptr);
        EXPECT_EQ(image.m_Texture->width(), 16);
        EXPECT_EQ(image.m_Texture->height(), 16);
        made.insert(image.m_Texture.get());
    }
    EXPECT_EQ(made.size(), 100u);
    // This copy keeps the old texture alive, so the new one can't be given the same address and
    // the inequality below means something.
    const auto first = video.m_Capture_Data[0].m_Texture;
    video.Capture_CreateTextureSize(320, 240);
    EXPECT_NE(video.m_Capture_Data[0].m_Texture, first);
    EXPECT_EQ(video.m_Capture_Data[0].m_Texture->width(), 320);
    EXPECT_EQ(video.m_Capture_Data[99].m_Texture->height(), 240);
}

TEST(GolfVideoMgrTest, ReplayWindowIsTheNewestFramesOfTheSwingsUnbrokenRun) {
    struct Case {
        const char* what;
        int newest;  // m_Capture_Slot
        int run;     // entries tagged 7 back from the newest
        int before;  // tag of the entry before the run
        bool active;
        int count;
        int start;
    };
    // In the active rows the count is one more than a multiple of ten, from 41 up to 91, and is
    // the largest that fits the run: 90 entries give 81. The start is newest - (count - 1),
    // wrapped into the ring: 10 - 40 = -30 becomes 70. A run under 41 gives no window; its count
    // is the run itself and its start is the newest slot.
    const Case cases[] = {
        {"95 tagged 7: 91 from newest - 90", 94, 95, -1, true, 91, 4},
        {"45 after a 6: 41", 50, 45, 6, true, 41, 10},
        {"40: none", 50, 40, -1, false, 40, 50},
        {"newest -1: none", 50, 0, -1, false, 0, 50},
        {"newest 10, 41 frames: start 70", 10, 41, -1, true, 41, 70},
        {"the whole ring", 99, 100, 7, true, 91, 9},
        {"91 exactly", 90, 91, 6, true, 91, 0},
        {"90: 81", 89, 90, 6, true, 81, 9},
        {"51 exactly", 60, 51, 6, true, 51, 10},
        {"50: 41", 60, 50, 6, true, 41, 20},
        {"41 exactly", 40, 41, 6, true, 41, 0},
    };
    for (const Case& c : cases) {
        GolfVideoMgr video;
        video.m_Capture_Slot = c.newest;
        for (int i = 0; i < c.run; ++i) {
            video.Capture_GetData(GolfVideoMgr::Capture_GetRangeSlot(c.newest - i))->m_ShotNum = 7;
        }
        // When the run fills the ring, the entry before it is the newest entry again, so tagging
        // it would overwrite part of the run.
        if (c.run < GolfVideoMgr::kCaptureCount) {
            video.Capture_GetData(GolfVideoMgr::Capture_GetRangeSlot(c.newest - c.run))->m_ShotNum =
                c.before;
        }
        video.m_RePlay_Active = true;  // the window of the swing before
        // The flag is set beforehand so that a run that is too short has to switch it off. The end
        // is the newest slot in either case.
        video.RePlay_SetStartEnd(7);
        EXPECT_EQ(video.m_RePlay_Active, c.active) << c.what;
        EXPECT_EQ(video.m_RePlay_Count, c.count) << c.what;
        EXPECT_EQ(video.m_RePlay_Start, c.start) << c.what;
        EXPECT_EQ(video.m_RePlay_End, c.newest) << c.what;
    }
}

TEST(GolfVideoMgrTest, CameraNamesAnswerNoneOutsideTheList) {
    GolfVideoMgr video;
    // No list yet and an empty list are different states of the optional, and both must answer
    // with no name.
    EXPECT_EQ(video.WebCamDevices_GetName(0), std::nullopt);
    video.m_WebCamDevices.emplace();
    EXPECT_EQ(video.WebCamDevices_GetName(0), std::nullopt);
    video.m_WebCamDevices->push_back({"Front"});
    video.m_WebCamDevices->push_back({"Back"});
    EXPECT_EQ(video.WebCamDevices_GetName(-1), std::nullopt);
    EXPECT_EQ(video.WebCamDevices_GetName(0), "Front");
    EXPECT_EQ(video.WebCamDevices_GetName(1), "Back");
    EXPECT_EQ(video.WebCamDevices_GetName(2), std::nullopt);
}

class GolfVideoMgrSetupTest : public ::testing::Test {
  protected:
    // GolfOption builds its file name from the data folder, so the folder has to be set before a
    // test creates an option.
    void SetUp() override { AppPaths::SetDataFolder(folder_.string()); }

    Harness h;
    TestFolder folder_{"tovarix_video"};
};

TEST_F(GolfVideoMgrSetupTest, MemorySizeDecidesWhetherThereIsACameraAndOfWhichType) {
    struct Case {
        int memoryMB;
        int devices;
        bool active;
        int type;
    };
    // 900 and 1900 MB are the first sizes that give types 1 and 2, and 899 and 1899 are the last
    // below them. With no camera the type stays 0, however much memory there is.
    const Case cases[] = {
        {899, 2, false, 0}, {900, 2, true, 1},   {1899, 2, true, 1},
        {1900, 2, true, 2}, {8000, 0, false, 0},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.memoryMB) + " MB, " + std::to_string(c.devices) + " cameras";
        // Both the cameras and the memory size must be in place before WebCam_Setup, which decides
        // from them.
        h.UseSyntheticCamera(c.devices);
        PlatformInfo::SetSystemMemoryMB(c.memoryMB);
        GolfOption option;
        ASSERT_TRUE(option.m_FileName.starts_with(folder_.string()));
        // The option starts switched on with a nonzero size type, so a refused setup shows as a
        // change to false and 0.
        option.m_Video_Active = true;
        option.m_Video_SizeType = 1;
        GolfVideoMgr video;
        video.WebCam_Setup(option);
        EXPECT_EQ(video.m_Active, c.active) << what;
        EXPECT_EQ(video.m_MemoryType, c.type) << what;
        if (c.active) {
            ASSERT_TRUE(video.m_WebCamDevices.has_value()) << what;
            EXPECT_EQ(video.m_WebCamDevices->size(), 2u) << what;
            ASSERT_NE(video.m_WebCamTexture, nullptr) << what;
            EXPECT_TRUE(video.m_WebCamTexture->isPlaying()) << what;
            EXPECT_EQ(video.m_WebCamTexture->requestedWidth(), 320) << what;
            EXPECT_EQ(video.m_WebCamTexture->requestedHeight(), 240) << what;
            EXPECT_EQ(video.m_WebCamTexture->requestedFPS(), 30) << what;
            for (const GolfVideoImage& image : video.m_Capture_Data) {
                ASSERT_NE(image.m_Texture, nullptr) << what;
                // Setup gives the ring textures of 16 by 16, not of the 320 by 240 requested from
                // the camera.
                ASSERT_EQ(image.m_Texture->width(), 16) << what;
                ASSERT_EQ(image.m_Texture->height(), 16) << what;
            }
            EXPECT_TRUE(option.m_Video_Active) << what;
            EXPECT_EQ(option.m_Video_SizeType, 1) << what;
        } else {
            EXPECT_FALSE(video.m_WebCamDevices.has_value()) << what;
            EXPECT_EQ(video.m_WebCamTexture, nullptr) << what;
            EXPECT_EQ(video.m_Capture_Data[0].m_Texture, nullptr) << what;
            // Off in memory only: the option file is not written.
            EXPECT_FALSE(option.m_Video_Active) << what;
            EXPECT_EQ(option.m_Video_SizeType, 0) << what;
            EXPECT_FALSE(std::filesystem::exists(option.m_FileName)) << what;
        }
    }
}

}  // namespace
