/*
 * Checks the court's title panel, which shows the team scores and the game time left, and the
 * separate shot clock in the same scene. SetUp stores both time limits before LoadCourt brings in
 * the scene, so a test can still change a limit between the two. Tests write scores and elapsed
 * times straight into the shared GolfDocment data, run frames and compare the captions. The scores
 * lag behind the data by a refresh period, whereas the clocks follow within a frame.
 */
#include "hud/GameModeDlg_Title01.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "hud/GameModeDlg_Time00.h"
#include "platform/os/ScopedSleepRecorder.h"

namespace hud_test {
namespace {

class TitleTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        GolfDocment::gOption.m_GateBall_TimeUser = 10;
        GolfDocment::gOption.m_GateBall_TimeGame = 30;
    }
    void LoadCourt() {
        Load(kCourtScene);
        m_Title = Panel<GameModeDlg_Title01>("COURT");
        m_Clock = Panel<GameModeDlg_Time00>("COURT");
        ASSERT_NE(m_Title, nullptr);
        ASSERT_NE(m_Clock, nullptr);
    }
    std::string Score() const { return m_Title->m_ScoreCap.get()->text(); }
    std::string GameTime() const { return m_Title->m_TimeGameCap.get()->text(); }
    // Makes the panel add up slots: 0 and 8 belong to the team shown first, 3 to the other.
    // Totals(3, 12) stores 2, 1 and 12, so reading slot 0 alone would give 02. Zeroing every user
    // first keeps old scores out of the sums.
    static void Totals(int leading, int following) {
        for (auto& user : GolfDocment::gUser.m_UserData) {
            user.m_GateBall_ScoreTotal = 0;
        }
        // Split over several slots of each team.
        GolfDocment::gUser.m_UserData[0].m_GateBall_ScoreTotal = leading - 1;
        GolfDocment::gUser.m_UserData[8].m_GateBall_ScoreTotal = 1;
        GolfDocment::gUser.m_UserData[3].m_GateBall_ScoreTotal = following;
    }

    GameModeDlg_Title01* m_Title = nullptr;
    GameModeDlg_Time00* m_Clock = nullptr;
};

TEST_F(TitleTest, TotalsRefreshAfterTwoSecondsOfActiveBody) {
    LoadCourt();
    Totals(3, 12);
    const std::string scene = Score();
    Move(0.5f, 3);
    EXPECT_EQ(Score(), scene);
    Move(0.5f);  // 2 s of active body
    EXPECT_EQ(Score(), "03 : 12");
    Totals(105, 7);
    // The slide out counts 1 s of active body; hidden frames count nothing.
    SetReady(false);
    Move(0.5f, 3);
    ASSERT_FALSE(m_Title->m_Mesh.get()->activeSelf());
    Move(0.5f, 4);
    SetReady(true);
    // The second counted during the slide out is kept. Three frames bring it to 1.75 s, which is
    // too early; the fourth reaches 2.0 and refreshes. Two digits are a minimum width, so 105 is
    // shown in full.
    Move(0.25f, 3);
    EXPECT_EQ(Score(), "03 : 12");
    Move(0.25f);
    EXPECT_EQ(Score(), "105 : 07");
}

TEST_F(TitleTest, GameTimeLeftNeverNegative) {
    LoadCourt();
    // The limit of 30 minutes is 1800 s. At 1740.1 s counted, 59.9 s are left and the fraction is
    // dropped; at 1830 s the -30 is held at 0.
    const struct {
        float counted;
        const char* text;
    } cases[] = {{0.0f, "30 : 00"}, {1740.1f, "00 : 59"}, {1830.0f, "00 : 00"}};
    for (const auto& c : cases) {
        GolfDocment::gPlay.m_GateBall_TimeGameCount = c.counted;
        Move(0.1f);
        EXPECT_EQ(GameTime(), c.text) << c.counted;
    }
}

TEST_F(TitleTest, WithoutAShotClockThereIsNoClockAreaAndNoShotClock) {
    // Replaces the 10 from SetUp before the scene loads. The game limit is still 30, yet the
    // game-time area is hidden too.
    GolfDocment::gOption.m_GateBall_TimeUser = 0;
    LoadCourt();
    Move(0.5f, 4);
    EXPECT_FALSE(m_Title->m_TimeGameMesh.get()->activeSelf());
    EXPECT_FALSE(m_Clock->m_Mesh.get()->activeSelf());
}

TEST_F(TitleTest, TheShotClockShowsTheTimeLeftAndZeroOnceItRanOut) {
    LoadCourt();
    // 10 - 3.25 = 6.75 is rounded to one decimal, unlike the game time. At 12 the -2 is held at
    // 0.0.
    Player().m_GateBall_TimeCount = 3.25f;
    Move(0.1f);
    EXPECT_TRUE(m_Clock->m_Mesh.get()->activeSelf());
    EXPECT_EQ(m_Clock->m_TimeCap.get()->text(), "6.8");
    Player().m_GateBall_TimeCount = 12.0f;
    Move(0.1f);
    EXPECT_EQ(m_Clock->m_TimeCap.get()->text(), "0.0");
    SetReady(false);
    Move(0.1f);
    EXPECT_FALSE(m_Clock->m_Mesh.get()->activeSelf());
}

TEST_F(TitleTest, ScoreTapOpensTheScoreCardAndDropsTheArmedSwing) {
    LoadCourt();
    Move(0.5f, 3);
    // Has to exist before the tap to record a wait made by it.
    ScopedSleepRecorder sleeps;
    GolfDocment::m_SenData.m_Ready_State = 1;
    m_Title->ButClick_Score();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
    // Without a sensor link neither command nor the wait.
    EXPECT_TRUE(sleeps.Requests().empty());
    Move(0.0f);
    EXPECT_TRUE(SceneManager::IsLoaded("PopScoreCard3"));
}

TEST_F(TitleTest, ScoreTapDoesNothingForAComputerPlayer) {
    LoadCourt();
    Move(0.5f, 3);
    // No frame runs between this and the tap, so the panel has not begun to slide out: the tap is
    // refused because of the player, and the armed swing stays at 1.
    Player().m_AI_State = true;
    GolfDocment::m_SenData.m_Ready_State = 1;
    m_Title->ButClick_Score();
    Move(0.0f);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 1);
    EXPECT_FALSE(SceneManager::IsLoaded("PopScoreCard3"));
}

}  // namespace
}  // namespace hud_test
