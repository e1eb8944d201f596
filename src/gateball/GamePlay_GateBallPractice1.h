#pragma once

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
namespace _GolfLib {
struct GolfOption;
}

// The mode scene "GamePlay_GateBallPractice1" of gateball practice, on the object
// "GAMEPLAY_GATEBALLPRACTICE1", which the target-distance panel finds by name. It starts the
// practice (default distance, empty result list, every slot at the start with the ball at the
// distance from the cup toward the white tee, the first turn, music, the rings and the logo)
// and re-places the ball when the panel changes the distance.
class GamePlay_GateBallPractice1 : public Component {
  public:
    static constexpr const char* kSceneName = "GamePlay_GateBallPractice1";
    static constexpr const char* kObjectName = "GAMEPLAY_GATEBALLPRACTICE1";
    static constexpr const char* kLogoTexture = "01_Company/Logo02";
    static constexpr float kYard = 0.9144f;  // m
    static constexpr float kFoot = 0.3048f;  // m

    Handle<GameObject> m_Company_Logo;  // "21_TERRAIN/Logo", or none

    void Awake() override;

    // The distance panel closed after storing a new distance; the number is not used.
    void MessageEvent_Update(int number);
    // Places the current player's ball at the stored distance from the cup and readies it again.
    void DistSetup();
    void Company_Init();
    // Reads the cup marker into the selected hole as the hole loader does; nothing calls it.
    void HoleCupSetup();
    void ButClick_Exit() {}
    void LieAngleSetup() {}
    void Update_Dist() {}

    // The practice distance in metres for a distance in a display unit (0 m, 1 yd, 2 ft).
    static float DistanceMetres(float distance, int distUnit);
    // The ground-plane unit vector from `from` toward `to`, zero when they nearly meet.
    static Vector3 GroundDir(const Vector3& from, const Vector3& to);
    // The practice green's start for this unit, kept in memory only: the target 10 (30 in feet)
    // and a flat lie.
    static void PracticeGreen_Reset(_GolfLib::GolfOption& option);
    // Gives the practice green's logo object the logo texture; nothing when the object, its
    // renderer or its first material is missing.
    static void SetLogoTexture(GameObject* logo);
};
