#pragma once

#include "golf/GamePlay_MiniPut.h"

// The short putting game "GamePlay_MiniPutHoleIn" on the object "GAMEPLAY_MINIPUTHOLEIN": at
// creation it empties the result list, lays out the three targets (2.5, 4.5 and 6.5 m), starts
// the players with the first ball readied, shows the distance, club and hit-mode panels, lists
// the target boats, starts background clip 1 and hides the rings.
class GamePlay_MiniPutHoleIn : public GamePlay_MiniPut {
  public:
    static constexpr const char* kSceneName = "GamePlay_MiniPutHoleIn";
    static constexpr const char* kObjectName = "GAMEPLAY_MINIPUTHOLEIN";
    static constexpr const char* kBoats[4] = {
        "99_OBJECT/Boat/025/Boat_025", "99_OBJECT/Boat/050/Boat_050", "99_OBJECT/Boat/075/Boat_075",
        "99_OBJECT/Boat/100/Boat_100"};

    void Awake() override;

    void Boat_Init();
    void Company_Init() {}
    void ShotCount_Init() {}
    void ScorePrev_Init() {}
    void ScoreTotal_Init() {}
    void ShotCount_Update() {}
    void ScorePrev_Update() {}
    void ScoreTotal_Update() {}
};
