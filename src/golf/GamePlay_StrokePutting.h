#pragma once

#include "golf/GamePlay_StrokeBase.h"
#include "platform/core/Vector3.h"

// The mode scene "GamePlay_StrokePutting" of the putting game: every player from one start spot 3
// to 14 m from the cup on the green, with the strokes to the green already counted; it has no exit
// button of its own.
class GamePlay_StrokePutting : public GamePlay_StrokeBase {
  public:
    static constexpr const char* kSceneName = "GamePlay_StrokePutting";
    static constexpr const char* kObjectName = "GAMEPLAY_STROKEPUTTING";

    Vector3 m_ShotPos = {};  // the start spot chosen for the hole

    void Awake() override;
    void Update() override;
};
