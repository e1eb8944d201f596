/*
 * Adds up the gateball scores of two teams and, once the game is over, names the winner. The team
 * follows from the user's slot: even slots are the leading team, odd ones the following team.
 * Start must call GameEnd_Init first, since Total_Init uses m_GameEnd to choose between a blank
 * and a result caption. ButtonClick_Exit uses it again to decide whether to go on to the main
 * menu.
 */
#include "ui/PopScoreCard3.h"

#include <cstddef>
#include <string>

#include "model/GolfDocment.h"
#include "platform/widgets/Text.h"

using _GolfLib::GolfDocment;

namespace {

constexpr UiPopup::LangTable kTitle{"SCORE SHEET", "득점 기록판", "点数シート", "得分记录板",
                                    "得分記錄板"};
constexpr UiPopup::LangTable kPoints{"POINTS", "점수", "ポイント", "比分", "比分"};
constexpr UiPopup::LangTable kTeamPoints{"TEAM  POINTS", "팀 점수", "チームポイント", "团队得分",
                                         "團隊得分"};
constexpr UiPopup::LangTable kLeadingWins{"VICTORY : LEADING TEAM", "선공팀 승리",
                                          "勝利 : 一流チーム", "胜利 : 领导团队",
                                          "勝利 : 領導團隊"};
constexpr UiPopup::LangTable kFollowingWins{"VICTORY : FOLLOWING TEAM", "후공팀 승리",
                                            "勝利 : 次のチーム", "胜利 : 以下团队",
                                            "勝利 : 以下團隊"};
constexpr UiPopup::LangTable kDeadHeatCap{"DEAD HEAT", "무승부", "デッドヒート", "平局", "平局"};
constexpr const char* kGateColumns[4] = {"1G", "2G", "3G", "GP"};

// One value summed for both teams, so that the two sides can be compared directly.
struct TeamSums {
    int lead = 0;
    int follow = 0;
};

// Sums a value of every slot that has a record, by team parity.
template <class Value>
TeamSums SumBySide(Value value) {
    TeamSums sums;
    // Slots 0, 2, 4 add to lead and 1, 3, 5 to follow. An empty slot adds nothing, and sums are
    // not adjusted for team size.
    for (int slot = 0; slot < PopScoreCard3::kSlots; ++slot) {
        if (const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(slot)) {
            (slot % 2 == 0 ? sums.lead : sums.follow) += value(*user);
        }
    }
    return sums;
}

}  // namespace

// Takes the same flag as PopScoreCard, so m_Pop_ScoreCard stands for either card.
PopScoreCard3::PopScoreCard3() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_ScoreCard) {}

void PopScoreCard3::Start() {
    GameEnd_Init();
    Title_Init();
    TeamName_Init();
    Column_Init();
    Total_Init();
    RaiseFlag();
}

void PopScoreCard3::GameEnd_Init() {
    // Having no play user counts as the end of the game. The answer is kept, so caption and exit
    // button agree even if the users change while the card is open.
    m_GameEnd = GolfDocment::gUser.UserData_GetPlayUser() == nullptr;
}

void PopScoreCard3::Title_Init() {
    Text::SetText(m_Title, LangText(GolfDocment::gPlay.GetLangMode(), kTitle));
}

void PopScoreCard3::TeamName_Init() {
    // gTeamName is read by the same index, so it needs at least as many entries as m_TeamName.
    for (std::size_t i = 0; i < m_TeamName.size(); ++i) {
        Text::SetText(m_TeamName[i], GolfDocment::gTeamName[i]);
    }
}

void PopScoreCard3::Column_Init() {
    const std::string points = LangText(GolfDocment::gPlay.GetLangMode(), kPoints);
    // Both column blocks get the same five headings: four fixed gate names, then the translated
    // points caption at index 4.
    for (auto* columns : {&m_Column1, &m_Column2}) {
        for (std::size_t i = 0; i < 4; ++i) {
            Text::SetText((*columns)[i], kGateColumns[i]);
        }
        Text::SetText((*columns)[4], points);
    }
}

void PopScoreCard3::Total_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    const std::string caption = LangText(lang, kTeamPoints);
    for (const auto& cap : m_TotalCap) {
        Text::SetText(cap, caption);
    }
    const TeamSums totals =
        SumBySide([](const _GolfLib::GolfUser& user) { return user.m_GateBall_ScoreTotal; });
    Text::SetText(m_TotalNum[0], std::to_string(totals.lead));
    Text::SetText(m_TotalNum[1], std::to_string(totals.follow));

    // Worked out during the game as well, though the caption stays blank until the end.
    m_Victory_State = Total_Victory();
    if (!m_GameEnd) {
        Text::SetText(m_Victory_Cap, " ");
    } else if (m_Victory_State == kVictoryLeading) {
        Text::SetText(m_Victory_Cap, LangText(lang, kLeadingWins));
    } else if (m_Victory_State == kVictoryFollowing) {
        Text::SetText(m_Victory_Cap, LangText(lang, kFollowingWins));
    } else {
        Text::SetText(m_Victory_Cap, LangText(lang, kDeadHeatCap));
    }
}

int PopScoreCard3::Total_Victory() const {
    // The sums stand in order of weight: the total first, then score table entries 3, 2, 1 and 0
    // as tie-breaks. The order of this array is the rule itself.
    const TeamSums steps[] = {
        SumBySide([](const _GolfLib::GolfUser& u) { return u.m_GateBall_ScoreTotal; }),
        SumBySide([](const _GolfLib::GolfUser& u) { return u.m_GateBall_ScoreTable[3]; }),
        SumBySide([](const _GolfLib::GolfUser& u) { return u.m_GateBall_ScoreTable[2]; }),
        SumBySide([](const _GolfLib::GolfUser& u) { return u.m_GateBall_ScoreTable[1]; }),
        SumBySide([](const _GolfLib::GolfUser& u) { return u.m_GateBall_ScoreTable[0]; }),
    };
    for (const TeamSums& sums : steps) {
        // The first unequal pair decides. With totals 10 and 10, entry 3 at 2 and 2, and entry 2
        // at 3 and 4, the following team wins, whatever entries 1 and 0 hold.
        if (sums.lead != sums.follow) {
            return sums.lead > sums.follow ? kVictoryLeading : kVictoryFollowing;
        }
    }
    // Reached only when all five pairs are equal.
    return kDeadHeat;
}

void PopScoreCard3::ButtonClick_Exit() {
    // m_GameEnd is read after this call, so ClosePopup must leave the object alive until the
    // method returns.
    ClosePopup();
    if (m_GameEnd) {
        ReturnToMainMenu();
    }
}
