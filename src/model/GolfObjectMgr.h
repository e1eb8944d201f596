#pragma once

#include <array>
#include <vector>

#include "model/GolfCamState.h"
#include "model/GolfDef.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Handle.h"

class Camera;
class GameObject;
class Rigidbody;
class PhysicMaterial;

namespace _GolfLib {

// The registry of scene objects several play components share, and the shared camera state.
// The owner of an object registers it; others check exists() before use, because the entry
// is not cleared when its scene goes away (a destroyed object reads as missing).
struct GolfObjectMgr {
    Handle<Camera> m_CamMain;        // main play camera
    Handle<GameObject> m_CamObject;  // its object
    int m_CamViewType = 1;           // camera view type, toggled by a developer page
    float m_Cam_Height1 = 0.0f;      // m above the higher of ground and ball for a turned camera
    float m_Cam_Height2 = 0.0f;      // m, ready camera above the ball
    int m_Cam_State = static_cast<int>(_GOLF_CAM_STATE::STEP1_DELAY);  // _GOLF_CAM_STATE
    bool m_Cam_IntroUse = false;              // an intro flight runs; HUD and ready camera wait
    int m_Cam_IntroState = 0;                 // step of the intro flight
    Vector3 m_Cam_IntroPos = {};              // ready camera position, where the intro flight ends
    Vector3 m_Cam_IntroLook = {};             // point the ready camera looks at
    float m_Cam_IntroTimes = 0.0f;            // s of the intro flight
    bool m_TerrainSide_Event = false;         // redraw the terrain side view
    Handle<GameObject> m_TerrainSide_Object;  // the side-view panel's object
    Handle<GameObject> m_TagetStick;          // the target marker's object
    Vector3 m_MovePos1 = {};                  // screen point the stroke panels share
    Handle<GameObject> m_BallObject;          // the golf ball's object
    std::vector<Handle<GameObject>> m_MiniBoats;  // boats of the mini game
    Handle<GameObject> m_TerrainObject1;          // terrain root of the hole
    Handle<GameObject> m_TerrainObject2;          // terrain object of the hole
    // Circle objects of the hole, shown or hidden by practice and mini-game scenes.
    Handle<GameObject> m_TerrainCycle;
    Handle<GameObject> m_TerrainCycle3;
    Handle<GameObject> m_TerrainCycle4;
    Handle<GameObject> m_TerrainCycle5;
    Handle<GameObject> m_CompFlag;  // the edition's flag object
    // The ten gateball balls by player slot.
    std::array<Handle<GameObject>, GolfDef::USER_MAX> m_GateBall_BallMesh;  // visible object
    std::array<Handle<GameObject>, GolfDef::USER_MAX> m_GateBall_BallMark;  // ground mark
    std::array<Handle<Rigidbody>, GolfDef::USER_MAX> m_GateBall_BallBody;   // physics body
    std::array<Handle<PhysicMaterial>, GolfDef::USER_MAX> m_GateBall_BallMaterial;  // surface
};

}  // namespace _GolfLib
