#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The last scene of the update chain: on the first frame whose summed time exceeds
// kLoadTime it enters the select view and loads the main menu "GameSelect01".
class Game_Update4 : public Component {
  public:
    static constexpr float kLoadTime = 0.5f;  // s
    static constexpr const char* kNextScene = "GameSelect01";

    Handle<GameObject> m_LoadImage;  // scene image
    float m_LoadTimes = 0.0f;        // s, summed frame steps

    void Update() override;
};
