#pragma once

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "play/GolfFunction_Terrain.h"

class Camera;
class GameObject;

namespace _GolfLib {
struct GolfBall;
struct GolfHole;
}  // namespace _GolfLib

// The bobbing target marker on the ground ahead of a READY ball, along the camera's line of
// sight, at the cup's distance but never beyond the club's carry. Stroke, mini putting and
// putting-practice modes only; it shows from the tenth READY frame after a reset.
class GolfProcessorTagetStick : public Component {
  public:
    static constexpr float kAniMax = 1.5f;    // bobbing phase top; a 3 s cycle
    static constexpr int kShowCountMax = 20;  // READY frames counted
    static constexpr int kShowAfter = 10;     // READY frames before the marker shows
    static constexpr float kMoveMin = 0.01f;  // m the aim must move before a new query
    static constexpr float kCupNear = 1.0f;   // m from the cup: the cup's height counts
    static constexpr float kOnCup = 0.1f;     // m from the cup: no marker
    static inline const Vector3 kParked{-10000.0f, -10000.0f, -10000.0f};

    Handle<Camera> m_MainCam;
    Handle<GameObject> m_TagetMesh;
    _GolfFunction::GolfFunction_Terrain m_Terrain;
    int m_AniDir = 1;                  // bobbing direction, +1 or -1
    float m_AniMove = 0.0f;            // bobbing phase 0 to kAniMax
    bool m_Mesh_Show = true;           // nothing reads it
    Vector3 m_Mesh_ShowPos = kParked;  // the marker's ground point
    int m_Mesh_ShowCount = 0;          // READY frames since the last reset

    void Start() override;
    void Update() override;
    void OnGUI() override {}

    void ViewStart();
    void ViewSelect() { ViewStart(); }
    void ViewSetup() { ViewStart(); }
    void ViewPlay();
    void ViewPlay_LoadingYes();
    void ViewPlay_LoadingNo();
    void Terrain_GetPos(const _GolfLib::GolfHole& hole, const _GolfLib::GolfBall& ball);
    void GameStroke(const _GolfLib::GolfHole& hole, const _GolfLib::GolfBall& ball);
    void GameLong() { ResetAndPark(true); }
    void Game_PutPractice(const _GolfLib::GolfHole& hole, const _GolfLib::GolfBall& ball);
    void GameGateBall() { ResetAndPark(true); }

  private:
    void Reset();
    void Park();
    void ResetAndPark(bool switchOff);
    // Shows the marker at its ground point raised by lift and the bob, scaled to size; off
    // when the point lies on the cup.
    void Show(const _GolfLib::GolfHole& hole, float size, float lift);
};
