/*
 * Has the computer play a whole match for both teams through GateBallAIMatchFixture::Play, then
 * rebuilds the world and plays it again with the same settings. The first run is checked against
 * the global player and option records the match leaves behind. The second is compared with the
 * first, so equal seeds must give equal scores, log, decisions and frame count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../gateball/MenuFixture.h"
#include "fixtures/GateBallAIMatchFixture.h"
#include "gateball/GateBallPlay.h"
#include "gateball/GateBallProcessor_BallMain.h"
#include "gateball_ai/GateBallAI.h"
#include "model/GolfDocment.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"

namespace {

using namespace _GolfLib;

// The shell's persistent main root over the registered content, as the game builds it.
class GateBallAIMatchFixtureTest : public MenuFixture {
  protected:
    // The test calls this a second time by hand, so a popup scene is registered just when its name
    // is not known yet. BuildPlayRoot follows once both names resolve.
    void SetUp() override {
        MenuFixture::SetUp();
        std::filesystem::create_directories(Play("Loading"));
        for (const char* popup : {GateBallProcessor_BallMain::kScoreCardScene,
                                  GateBallProcessor_BallMain::kVideoScene}) {
            if (!SceneManager::IsRegistered(popup)) {
                const std::string name = std::string(popup) + "Fixture";
                SceneManager::Register(popup, [name] { GameObject::Create(name); });
            }
        }
        BuildPlayRoot();
    }
    static GateBallAIMatchFixture::Settings Small() {
        GateBallAIMatchFixture::Settings s;
        s.players = 10;
        s.level = 3;
        s.shotClock = 10;
        s.gameClock = 5;
        s.courtType = 0;
        s.seed = 20261226;
        s.maxFrames = 60 * 60 * 8;
        return s;
    }
};

TEST_F(GateBallAIMatchFixtureTest, TheComputerPlaysBothSidesToTheEndTheSameWayTwice) {
    const auto first = GateBallAIMatchFixture::Play(Small());
    ASSERT_TRUE(first.ended) << "after " << first.frames << " frames";
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_CourtType, 0);
    EXPECT_EQ(GolfDocment::gOption.m_GateBall_TimeUser, 10);
    EXPECT_EQ(GolfDocment::gOption.m_GateBall_TimeGame, 5);
    EXPECT_EQ(GateBallAI::m_Level, 3);
    for (int slot = 0; slot < 10; ++slot) {
        const GolfUser& u = *GolfDocment::gUser.UserData_GetSlot(slot);
        EXPECT_TRUE(u.m_Enable_Play && u.m_AI_State) << "slot " << slot;
    }
    EXPECT_GT(first.decisions.size(), 10u);
    const std::set<int> leaves = {101, 102, 201, 202, 203, 301, 402, 403, 404, 405, 406, 407};
    // A set holds a code once however often it was chosen, so count(101) == 1 means "at least
    // once", not "exactly once".
    std::set<int> seen;
    for (int code : first.decisions) {
        seen.insert(code);
    }
    EXPECT_TRUE(seen.count(101) == 1) << "every side starts";
    EXPECT_TRUE(GolfDocment::gPlay.m_GateBall_TimeGameOver) << "the game clock ends it";
    // The option is in minutes and the counter in seconds: 5 * 60 = 300.
    EXPECT_GE(GolfDocment::gPlay.m_GateBall_TimeGameCount, 5 * 60.0f);
    EXPECT_NEAR(first.seconds, first.frames * GateBallAIMatchFixture::kFrame, 1e-3);
    EXPECT_FALSE(first.log.empty());
    for (int code : first.decisions) {
        // Every plan ends in a leaf: no branch is left unplanned (0) or at the touch entry.
        EXPECT_TRUE(leaves.count(code) == 1) << code;
    }

    // The repeat has to begin from a fresh world, so the old one is taken down before SetUp builds
    // the next. The results in first are a local object and stay available for the comparison.
    TearDown();
    { const Harness clean; }
    SetUp();
    const auto second = GateBallAIMatchFixture::Play(Small());
    ASSERT_TRUE(second.ended);
    EXPECT_EQ(first.scores, second.scores);
    EXPECT_EQ(first.log, second.log);
    EXPECT_EQ(first.decisions, second.decisions);
    EXPECT_EQ(first.frames, second.frames);
}

}  // namespace
