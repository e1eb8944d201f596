#pragma once

#include "golf/GamePlay_StrokeBase.h"
#include "platform/core/Vector3.h"

// The mode scene "GamePlay_StrokeApproach" of the approach game: every player from one start spot
// 30 to 69 m from the cup on the fairway, rough or a bunker, with the strokes of the approach
// already counted.
class GamePlay_StrokeApproach : public GamePlay_StrokeBase {
  public:
    static constexpr const char* kSceneName = "GamePlay_StrokeApproach";
    static constexpr const char* kObjectName = "GAMEPLAY_STROKEAPPROACH";

    Vector3 m_ShotPos = {};  // the start spot chosen for the hole

    void Awake() override;
    void Update() override;
};
