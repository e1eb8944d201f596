/*
 * Checks the gateball score card popup: who wins, the team totals, the player rows, the captions,
 * and where closing it leads. Scores are written into the global user records, then OpenCard sets
 * the play modes and the current slot and opens the popup, which reads both. Even slots form the
 * leading team and odd slots the following team. A current slot of -1 means the match is over, and
 * that decides whether the winner is named and whether closing goes back to the main menu.
 */
#include "ui/PopScoreCard3.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/widgets/Text.h"
#include "ui/PopScoreCardUser3.h"

namespace ui_test {
namespace {

using Table = std::array<int, 4>;

// Writes scores into the shared user records and opens the card over them. Scores, language and
// player count have to be set before OpenCard, because the checks look at what the card shows once
// it has opened.
class PopScoreCard3Test : public UiTest {
  protected:
    // Slot `slot` with gates and goal pole passed (1 each, 2 for the pole) and its points.
    static void Score(int slot, Table passed, int total) {
        // Overwrites the slot's record directly and leaves the total as given, so a test can pair
        // a total with gates that would not add up to it.
        auto& user = GolfDocment::gUser.m_UserData[static_cast<std::size_t>(slot)];
        user.m_GateBall_ScoreTable = passed;
        user.m_GateBall_ScoreTotal = total;
    }
    // Opens the card at the end of the match (no current player) or during play.
    PopScoreCard3* OpenCard(bool gameEnd) {
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GolfLib::_GAME_MODE::GATEBALL_COURT1;
        // -1 leaves no current player, which the card takes as the end of the match; slot 2 stands
        // for a match still running.
        GolfDocment::gUser.UserPlay_SetSlot(gameEnd ? -1 : 2);
        return Open<PopScoreCard3>(PopScoreCard3::kSceneName);
    }
    std::string TextAt(const char* path) const {
        // A missing text becomes a visible marker, so a wrong path fails as a plain mismatch.
        return m_Harness->TextOf(path).value_or("<none>");
    }
};

// Sums are compared by team in the order total, goal pole, gate 3, gate 2, gate 1, and the first
// difference decides. In the gate 2 case totals are 3:3, pole 0:0 and gate 3 1:1, then gate 2 is
// 1:3, so the following team wins although gate 1 is 1:0 for the leading team.
TEST_F(PopScoreCard3Test, TheVictoryRuleGoesTotalsThenPoleThenGatesThreeTwoOne) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int, Table, int>> slots;
        int victory;
    };
    const std::vector<Case> cases = {
        {"pole decides a tie of totals",
         {{0, {1, 1, 1, 2}, 5}, {1, {0, 0, 0, 2}, 5}, {2, {0, 0, 0, 2}, 0}, {3, {1, 1, 1, 0}, 0}},
         PopScoreCard3::kVictoryLeading},
        {"gate 2 decides after pole and gate 3",
         {{0, {1, 1, 1, 0}, 3}, {1, {0, 1, 1, 0}, 3}, {3, {0, 1, 0, 0}, 0}, {5, {0, 1, 0, 0}, 0}},
         PopScoreCard3::kVictoryFollowing},
        {"gate 1 decides last",
         {{0, {1, 1, 0, 0}, 1}, {1, {0, 1, 0, 0}, 1}},
         PopScoreCard3::kVictoryLeading},
        {"totals decide first",
         {{1, {0, 0, 0, 0}, 1}, {0, {1, 1, 1, 2}, 0}},
         PopScoreCard3::kVictoryFollowing},
        {"nobody scored", {}, PopScoreCard3::kDeadHeat},
        {"all five sums equal",
         {{8, {1, 1, 1, 2}, 5}, {9, {1, 1, 1, 2}, 5}},
         PopScoreCard3::kDeadHeat},
    };
    for (const Case& c : cases) {
        // Resets the fixture between cases, so scores from one case do not leak into the next.
        // Tearing down first pairs with the setup already done by the framework, and its own
        // teardown ends the last case.
        TearDown();
        SetUp();
        for (const auto& [slot, passed, total] : c.slots) {
            Score(slot, passed, total);
        }
        PopScoreCard3* pop = OpenCard(true);
        ASSERT_NE(pop, nullptr) << c.name;
        EXPECT_EQ(pop->m_Victory_State, c.victory) << c.name;
        // Calling the rule again on the same records must give the result stored at opening.
        EXPECT_EQ(pop->Total_Victory(), c.victory) << c.name;
    }
}

// The even slots add up to 5 + 0 = 5 and the odd ones to 3 + 2 + 1 = 6, so the single point in
// slot 9 turns a tie into a win for the following team.
TEST_F(PopScoreCard3Test, AtTheEndTheCaptionNamesTheWinnerAndTheTotalsSumByParity) {
    Score(0, {1, 1, 1, 2}, 5);
    Score(2, {0, 0, 0, 0}, 0);
    Score(1, {1, 1, 1, 0}, 3);
    Score(3, {0, 0, 0, 0}, 2);
    // Slots outside a 4-player match still count in the sums.
    Score(9, {0, 0, 0, 0}, 1);
    PopScoreCard3* pop = OpenCard(true);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->m_GameEnd);
    EXPECT_EQ(pop->m_TotalNum[0]->text(), "5");
    EXPECT_EQ(pop->m_TotalNum[1]->text(), "6");
    EXPECT_EQ(pop->m_Victory_State, PopScoreCard3::kVictoryFollowing);
    EXPECT_EQ(pop->m_Victory_Cap->text(), "VICTORY : FOLLOWING TEAM");
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_ScoreCard);
}

TEST_F(PopScoreCard3Test, CaptionsOfEachResultAtTheEndOfTheMatch) {
    struct Case {
        int victory;
        const char* caption;
    };
    for (const Case& c : {Case{1, "VICTORY : LEADING TEAM"}, Case{3, "DEAD HEAT"}}) {
        TearDown();
        SetUp();
        // The totals tie at 5:5 and the pole sums are 2:0, so the leading team wins. The other
        // case leaves the records without scores and ends in a dead heat.
        if (c.victory == 1) {
            Score(0, {1, 1, 1, 2}, 5);
            Score(1, {1, 1, 1, 0}, 5);
        }
        PopScoreCard3* pop = OpenCard(true);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_Victory_State, c.victory);
        EXPECT_EQ(pop->m_Victory_Cap->text(), c.caption);
    }
}

// The winner is worked out during play as well, but the caption holds a single space instead of
// naming it. Closing must leave the scene underneath, the view mode and the game mode as they
// were.
TEST_F(PopScoreCard3Test, DuringPlayTheCaptionIsABlankAndClosingOnlyUnloadsThePopup) {
    Score(0, {1, 1, 1, 2}, 5);
    PopScoreCard3* pop = OpenCard(false);
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->m_GameEnd);
    EXPECT_EQ(pop->m_Victory_State, PopScoreCard3::kVictoryLeading);
    EXPECT_EQ(pop->m_Victory_Cap->text(), " ");
    ASSERT_TRUE(m_Harness->TapWidget("PopScoreCard3/Panel/Exit"));
    m_Harness->Step();
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    EXPECT_FALSE(SceneManager::IsLoaded(PopScoreCard3::kSceneName));
    EXPECT_TRUE(SceneManager::IsLoaded(kFixtureScene));
    EXPECT_FALSE(SceneManager::IsLoaded(UiPopup::kMainMenuScene));
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _GolfLib::_VIEW_MODE::PLAY);
    EXPECT_EQ(GolfDocment::gPlay.m_GameMode, _GolfLib::_GAME_MODE::GATEBALL_COURT1);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ScoreCard);
}

// Closing after the match resets view mode and game mode and replaces the scene underneath with
// the main menu, besides unloading the card.
TEST_F(PopScoreCard3Test, AtTheEndClosingLeadsToTheMainMenuInPlace) {
    PopScoreCard3* pop = OpenCard(true);
    ASSERT_NE(pop, nullptr);
    pop->ButtonClick_Exit();
    m_Harness->Step();
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _GolfLib::_VIEW_MODE::SELECT);
    EXPECT_EQ(GolfDocment::gPlay.m_GameMode, _GolfLib::_GAME_MODE::NO);
    EXPECT_TRUE(SceneManager::IsLoaded(UiPopup::kMainMenuScene));
    EXPECT_FALSE(SceneManager::IsLoaded(kFixtureScene));
    EXPECT_FALSE(SceneManager::IsLoaded(PopScoreCard3::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ScoreCard);
}

// The displayed number is the slot plus one, so slot 3 reads 4. Texts 0 to 3 show V for a gate or
// pole passed and a space otherwise; text 4 holds the points.
TEST_F(PopScoreCard3Test, ARowShowsItsSlotNumberGatesPassedAndPoints) {
    Score(3, {1, 1, 0, 0}, 2);
    ASSERT_NE(OpenCard(true), nullptr);
    EXPECT_EQ(TextAt("PopScoreCard3/Panel/Following/User3/Name"), "4");
    const std::array<const char*, 5> expected{"V", "V", " ", " ", "2"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(TextAt(("PopScoreCard3/Panel/Following/User3/Score" + std::to_string(i)).c_str()),
                  expected[i])
            << i;
    }
}

TEST_F(PopScoreCard3Test, OneRowPerSlotOfTheMatchEvenSlotsLeadingOddFollowing) {
    for (const int count : {4, 6, 8, 10}) {
        TearDown();
        SetUp();
        // Set before the card opens, since the number of rows shown depends on it. With 6 players,
        // slots 0 to 5 are shown and 6 to 9 are not.
        GolfDocment::gPlay.m_GateBall_PlayCount = count;
        ASSERT_NE(OpenCard(true), nullptr);
        for (int slot = 0; slot < PopScoreCard3::kSlots; ++slot) {
            const std::string table = slot % 2 == 0 ? "Leading" : "Following";
            const std::string row = "PopScoreCard3/Panel/" + table + "/User" + std::to_string(slot);
            EXPECT_EQ(m_Harness->IsShown(row), slot < count) << count << " " << slot;
        }
    }
}

TEST_F(PopScoreCard3Test, ARowWithoutARecordIsLeftAsTheSceneMadeIt) {
    Score(0, {1, 0, 0, 0}, 1);
    ASSERT_NE(OpenCard(true), nullptr);
    GameObject* row = GameObject::Find("PopScoreCard3/Panel/Leading/User0");
    ASSERT_NE(row, nullptr);
    // One slot below the valid range 0..9, one just past it and one far past it; none may be used
    // to index the user records.
    for (const int slot : {-1, 10, 99}) {
        GameObject* extra = GameObject::Create("Extra", row->transform()->parent());
        auto* user = extra->AddComponent<PopScoreCardUser3>();
        // The slot and the label are both in place before the step, so an unchanged label means
        // the row wrote nothing and not that it had nowhere to write.
        user->m_UserSlot = slot;
        auto* name = extra->AddComponent<::Text>();
        name->setText("scene");
        user->m_UserName = Handle<::Text>(name);
        m_Harness->Step();
        EXPECT_EQ(name->text(), "scene") << slot;
        // Removed and stepped within the pass, so that the next slot is tried without the previous
        // extra row.
        Object::Destroy(extra);
        m_Harness->Step();
    }
}

// Language 0 and the out-of-range 7 both give English. Gate headings are the same in every case
// here, and the team names come from gTeamName untranslated.
TEST_F(PopScoreCard3Test, CaptionsByLanguage) {
    struct Case {
        int lang;
        const char* title;
        const char* points;
        const char* team;
    };
    const Case cases[] = {
        {7, "SCORE SHEET", "POINTS", "TEAM  POINTS"},
        {0, "SCORE SHEET", "POINTS", "TEAM  POINTS"},
        {1, "득점 기록판", "점수", "팀 점수"},
        {2, "点数シート", "ポイント", "チームポイント"},
        {3, "得分记录板", "比分", "团队得分"},
        {4, "得分記錄板", "比分", "團隊得分"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        GolfDocment::gPlay.SetLangMode(c.lang);
        GolfDocment::gTeamName = {"RED", "WHITE"};
        PopScoreCard3* pop = OpenCard(true);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_Title->text(), c.title) << c.lang;
        // Both teams' tables carry the same five headings, with the points heading last.
        for (const auto* columns : {&pop->m_Column1, &pop->m_Column2}) {
            const std::array<const char*, 4> gates{"1G", "2G", "3G", "GP"};
            for (std::size_t i = 0; i < gates.size(); ++i) {
                EXPECT_EQ((*columns)[i]->text(), gates[i]) << c.lang;
            }
            EXPECT_EQ((*columns)[4]->text(), c.points) << c.lang;
        }
        EXPECT_EQ(pop->m_TotalCap[0]->text(), c.team) << c.lang;
        EXPECT_EQ(pop->m_TotalCap[1]->text(), c.team) << c.lang;
        EXPECT_EQ(pop->m_TeamName[0]->text(), "RED");
        EXPECT_EQ(pop->m_TeamName[1]->text(), "WHITE");
    }
}

// The rows of the table are languages 0 to 4 and its columns are leading, following and dead heat.
TEST_F(PopScoreCard3Test, WinnerCaptionsByLanguage) {
    const std::array<std::array<const char*, 3>, 5> captions{{
        {"VICTORY : LEADING TEAM", "VICTORY : FOLLOWING TEAM", "DEAD HEAT"},
        {"선공팀 승리", "후공팀 승리", "무승부"},
        {"勝利 : 一流チーム", "勝利 : 次のチーム", "デッドヒート"},
        {"胜利 : 领导团队", "胜利 : 以下团队", "平局"},
        {"勝利 : 領導團隊", "勝利 : 以下團隊", "平局"},
    }};
    for (int lang = 0; lang < 5; ++lang) {
        for (int result = 0; result < 3; ++result) {
            TearDown();
            SetUp();
            GolfDocment::gPlay.SetLangMode(lang);
            // The result number doubles as the slot: a point in slot 0 wins for the leading team,
            // one in slot 1 for the following team, and none at all gives a dead heat.
            if (result < 2) {
                Score(result, {0, 0, 0, 0}, 1);
            }
            PopScoreCard3* pop = OpenCard(true);
            ASSERT_NE(pop, nullptr);
            EXPECT_EQ(pop->m_Victory_Cap->text(),
                      captions[static_cast<std::size_t>(lang)][static_cast<std::size_t>(result)])
                << lang << " " << result;
        }
    }
}

}  // namespace
}  // namespace ui_test
