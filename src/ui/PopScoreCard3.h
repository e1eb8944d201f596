#pragma once

#include <array>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class Text;

// The court match's team score card (scene "PopScoreCard3"): the gates and points of every
// slot in its row (PopScoreCardUser3), both team totals and, at the end of the match, the
// winner. Teams go by slot parity: even slots lead, odd slots follow. The card is computed once
// when it starts. Closed at the end of the match it leads to the main menu; closed during play
// the match goes on.
class PopScoreCard3 : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopScoreCard3";
    static constexpr int kSlots = 10;  // every slot counts in the sums
    static constexpr int kVictoryLeading = 1;
    static constexpr int kVictoryFollowing = 2;
    static constexpr int kDeadHeat = 3;

    Handle<Text> m_Title;
    std::array<Handle<Text>, 2> m_TeamName;  // leading, following
    std::array<Handle<Text>, 5> m_Column1;   // leading team's table: 1G, 2G, 3G, GP, points
    std::array<Handle<Text>, 5> m_Column2;   // following team's table
    std::array<Handle<Text>, 2> m_TotalCap;
    std::array<Handle<Text>, 2> m_TotalNum;  // leading, following
    int m_Victory_State = 0;                 // kVictoryLeading, kVictoryFollowing or kDeadHeat
    Handle<Text> m_Victory_Cap;
    bool m_GameEnd = true;  // opened at the end of the match: no current player

    PopScoreCard3();

    void Start() override;

    void GameEnd_Init();
    void Title_Init();
    void TeamName_Init();
    void Column_Init();
    // Both totals, then the victory rule and its caption.
    void Total_Init();
    // 1 leading team wins, 2 following team wins, 3 dead heat: totals, then goal pole, gate 3,
    // gate 2 and gate 1 sums decide in that order.
    int Total_Victory() const;
    void ButtonClick_Exit();
};
