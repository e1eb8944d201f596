#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "hud/Miss01.h"
#include "model/GolfCompile.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/os/AppPaths.h"
#include "platform/os/LocalClock.h"
#include "platform/widgets/Text.h"
#include "support/TestFolder.h"
#include "swing/SwingThreadsFixture.h"

namespace {

using _GolfLib::GolfDocment;

// The developer edition in gateball practice with the real analysis: a putt the simulated
// sensor streams through the worker thread without a drop of the club's speed at impact.
class MissSwingLogTest : public swing_test::SwingThreadsTest {
  protected:
    void SetUp() override {
        SwingThreadsTest::SetUp();
        SwingAnalysis::Install({});
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        AppPaths::SetStorageRoot(m_Storage.path().string());
        LocalClock::SetSource([] { return LocalDateTime::Of(2024, 3, 15, 14, 7, 9); });
        RegisterAllContent();
    }

    TestFolder m_Storage{"tovarix_miss_swing"};
};

// The analysis rejects the putt (no usable impact), the supervisor raises event 100, the miss
// banner starts and leaves one miss-shot file of the ring around the hit: 2200 rows.
TEST_F(MissSwingLogTest, ARejectedPuttShowsTheBannerAndLeavesOneMissShotFile) {
    GolfDocment::m_SenData.m_BallHit_Mode = true;
    const Outcome out = Play(swing_test::RejectedPutt(), 51, 1000);
    ASSERT_EQ(out.missed.size(), static_cast<std::size_t>(_GolfLib::GolfSenData::kReasonCount));
    EXPECT_TRUE(out.missed[3]);
    EXPECT_FALSE(GolfDocment::gShotData.m_Event.load());

    GameObject* banner = GameObject::Find("Miss01");
    ASSERT_NE(banner, nullptr);
    const Miss01* miss = banner->GetComponent<Miss01>();
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->m_Text[1].get()->text(), "M I S S");

    const auto folder = m_Storage / "storage/sdcard1/ShotData";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(names, std::vector<std::string>{"MissShot_2024_0315_1407_09.csv"});
    std::ifstream in(folder / names[0]);
    int rows = 0;
    std::string first;
    std::string last;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Num , ", 0) == 0 && line.find("Slot, ") != std::string::npos) {
            first = rows == 0 ? line : first;
            last = line;
            ++rows;
        }
    }
    EXPECT_EQ(rows, 2200);
    EXPECT_EQ(first.rfind("Num , -2000 , ", 0), 0u) << first;
    EXPECT_EQ(last.rfind("Num , 0199 , ", 0), 0u) << last;
}

}  // namespace
