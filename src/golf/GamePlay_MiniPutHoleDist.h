#pragma once

#include "golf/GamePlay_MiniPut.h"

// The long putting game "GamePlay_MiniPutHoleDist" on the object "GAMEPLAY_MINIPUTHOLEDIST":
// at creation it empties the result list, lays out the three targets (10.5, 15.5 and 20.5 m),
// hides the logo plate, starts the players with the first ball readied, shows the club and
// hit-mode panels, starts background clip 1 and shows only the distance ring, scaled to
// yards when the unit is yards.
class GamePlay_MiniPutHoleDist : public GamePlay_MiniPut {
  public:
    static constexpr const char* kSceneName = "GamePlay_MiniPutHoleDist";
    static constexpr const char* kObjectName = "GAMEPLAY_MINIPUTHOLEDIST";
    static constexpr const char* kLogo = "21_TERRAIN/Logo";
    static constexpr float kYardRingScale = 9.144f;  // the ring drawn in metres read as yards

    Handle<GameObject> m_Company_Logo;  // the logo plate, hidden

    void Awake() override;
};
