#pragma once

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The putting-practice mode scene "GamePlay_Putting" on the object "GAMEPLAY_PUTTING", which
// the putting green panel finds by name when it closes. At creation it dresses the logo plate,
// resets the lie and the distance (10 m, 10 yd or 30 ft from the cup toward the WHITE tee),
// puts slots 0 to 5 there with the putter and readies the first ball; MessageEvent_Update lays
// green, cup and ball again for the panel's lie and distance.
class GamePlay_PuttingPractice : public Component {
  public:
    static constexpr const char* kSceneName = "GamePlay_Putting";
    static constexpr const char* kObjectName = "GAMEPLAY_PUTTING";
    static constexpr const char* kLogo = "21_TERRAIN/Logo";
    static constexpr const char* kHoleCup = "21_TERRAIN/Holecup";
    static constexpr const char* kHoleCupTilted = "21_TERRAIN/Terrain/Holecup";

    Handle<GameObject> m_Company_Logo;  // the hole scene's logo plate

    void Awake() override;
    void Update() override {}

    void Company_Init();
    // The putting green panel closed (it passes 100; the number is not used).
    void MessageEvent_Update(int number);
    // The green's tilt from the option's up-down and right-left angles.
    void LieAngleSetup();
    // The cup read again from its marker on the tilted green.
    void HoleCupSetup();
    // The current player's ball at the stored distance from the cup toward the WHITE tee.
    void DistSetup();
    void Update_Dist() {}
    void ButClick_Exit() {}
};
