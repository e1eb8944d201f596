#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The loading scene "PopLoading": the screens that start play load it after setting the view
// mode, the game mode and the course and hole selection. It at once replaces itself by the
// loader scene "GamePlay_Base" and raises both loading flags; its destruction (that very
// replacement) lowers the first, the loader lowers the second when the hole is ready.
class PopLoading : public Component {
  public:
    static constexpr const char* kLoaderScene = "GamePlay_Base";

    Handle<GameObject> m_Company_BackImg;  // not used
    float fTimeCount = 0.0f;               // not used

    void Awake() override;
    void OnDestroy() override;
    void Company_Init() {}
};
