#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "play/GolfFunction_Terrain.h"
#include "play/GolfFunction_UserOrder.h"
#include "play/GolfFunction_UserReady.h"

class Camera;
struct Collision;
class ConstantForce;
class GameObject;
class PhysicMaterial;
class Rigidbody;
class TrailRenderer;

namespace _GolfLib {
struct GolfBall;
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

// The golf ball: the play component that moves the ball of the player whose turn it is in the
// golf modes. It readies the ball on its shot position, launches it when a shot is published,
// tunes the terrain's friction and bounce to the surface under the moving ball, reacts to its
// contacts (ground, water, trees, flag), drives a decaying side-spin force and records the
// long-drive flight traces. It sits on "MainProcessor/BALL" and lives for the whole session;
// the ball itself (body, collider, meshes) is its child m_Ball, so hiding the ball in the
// gateball modes never stops this component. It runs on its own real-time frame clock.
class GolfProcessorBall : public Component {
  public:
    static constexpr float kTimeMoveMax = 0.3f;      // s, the component's own frame clamp
    static constexpr float kTimeScale = 0.9f;        // physics time scale from a launch
    static constexpr float kElevationMax = 80.0f;    // degrees
    static constexpr float kSlopeProbe = 0.1f;       // m ahead of the ball for the slope
    static constexpr float kContactIgnore = 0.1f;    // m from the shot position
    static constexpr float kBoundFactor = 0.85f;     // speed kept at the first landing
    static constexpr float kClothFactor = 0.1f;      // speed kept by the flag's cloth
    static constexpr float kWaterDepth = 0.5f;       // m the ball hangs under the surface
    static constexpr float kShadowHeightMax = 2.0f;  // m above the ground the shadow shows
    static constexpr float kShadowScaleMin = 0.45f;
    static constexpr float kMarkScaleMax = 3.0f;
    static constexpr float kSpinTime = 5.0f;       // s the side-spin force lasts
    static constexpr float kSpinMax = 40.0f;       // side-spin strength cap
    static constexpr float kSpinFactor = 0.008f;   // strength per unit of m_Spin_Side
    static constexpr int kTerrainCheckFrames = 2;  // the surface is refreshed every third frame
    static constexpr int kLocusKeep = 5;           // a fifth trace drops the oldest
    static constexpr float kFairBelow = 0.038f;    // m the fairway particles sit below the ball
    static constexpr int kHitPutter = 3;           // Effect_Hit slots
    static constexpr int kHitClub = 4;
    static constexpr int kRetakeEventClip = 1;  // Effect_Event slot of the retake
    static constexpr const char* kTerrainPath = "21_TERRAIN/Terrain";
    static constexpr const char* kTerrainPlatePath = "21_TERRAIN/Terrain/Plate";
    static constexpr const char* kLocusPanelPath = "GAMEPLAY_LONG/LOCUS";
    static constexpr const char* kLocusRedraw = "Image_ReDraw";
    static constexpr const char* kShotBunker = "Effect/Particle/Shot_Bunker";
    static constexpr const char* kBoundGrass = "Effect/Particle/Bound_Grass";
    static constexpr const char* kBoundWater = "Effect/Particle/Bound_Water";

    // A terrain material setting: dynamic friction, static friction, bounciness.
    struct Surface {
        float m_Dynamic = 0.0f;
        float m_Static = 0.0f;
        float m_Bounce = 0.0f;
        bool operator==(const Surface&) const = default;
    };

    // What the launch copied from the shot record while it held it; the stop rules read this
    // copy, never the record after its flag cleared.
    struct ShotTaken {
        bool m_SensorOn = false;
        bool m_Right = true;
        int m_Club = 0;
        float m_Speed_Ball = 0.0f;   // m/s
        float m_Speed_Club = 0.0f;   // m/s
        float m_Angle_Front = 0.0f;  // degrees
        float m_Angle_Side = 0.0f;   // degrees
        float m_Spin_Back = 0.0f;
        float m_Spin_Side = 0.0f;
        bool m_RunApproach = false;
        float m_SpeedEx_Ball = 0.0f;
        float m_SpeedEx_Club = 0.0f;
        float m_SpeedEx_World = 0.0f;     // scene m/s asked for
        float m_SpeedEx_Velocity = 0.0f;  // m/s given to the body
        bool m_SwingTempo_Check1 = false;
        int m_SwingTempo_Count1 = 0;  // samples of 5 ms
        bool m_SwingTempo_Check2 = false;
        int m_SwingTempo_Count2 = 0;
    };

    Handle<GameObject> m_Ball;        // the ball's object; while missing the component does nothing
    Handle<GameObject> m_BallMesh11;  // the one mesh ever shown
    Handle<GameObject> m_BallMesh12;
    Handle<GameObject> m_BallMesh13;
    Handle<GameObject> m_BallMesh14;
    Handle<GameObject> m_BallShadow;  // flat shadow on the ground under the ball
    Handle<TrailRenderer> m_BallTrail;
    Handle<Camera> m_Camera;        // the play camera; GolfObjectMgr::m_CamMain while unset
    Handle<GameObject> m_BallMake;  // blinking marker that keeps a flying ball visible
    Handle<Rigidbody> m_BallRigidbody;
    std::array<Handle<GameObject>, 2> m_TrailMesh;  // 0 full shots, 1 the putter
    _GolfFunction::GolfFunction_Terrain m_Terrain;
    _GolfFunction::GolfFunction_UserOrder m_UserOrder;
    _GolfFunction::GolfFunction_UserReady m_FunUserReady;
    float m_BallMake_ShowTime = 0.0f;         // s, blink clock of the marker
    Handle<PhysicMaterial> m_PhysicMaterial;  // the terrain collider's own material
    Vector3 m_LineRot1 = {};                  // previous angles kept by the shot log writer
    Vector3 m_LineRot2 = {};
    Vector3 m_LineRot3 = {};
    int m_Terrain_CheckCount = 0;  // frames since the last surface query while moving
    float m_TimePrev = 0.0f;       // s, real time at the previous frame
    float m_TimeNext = 0.0f;       // s, real time at this frame
    float m_TimeMove = 0.0f;       // s, the component's own clamped frame step

    ShotTaken m_ShotTaken;  // the last launched shot

    void Start() override;
    void Update() override;

    void ViewState_Select();
    void ViewState_Setup();
    void ViewState_Play();
    void BallShadow(const _GolfLib::GolfBall& ball);

    void BallState_Ready(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallState_ReadyShot(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallState_ReadyShot_MulliganKey();
    void BallState_ReadyShot_MulliganEvent();
    void BallState_ReadyShot_MulliganSave(const _GolfLib::GolfUser& user);
    void BallState_ReadyShot_Effect(const _GolfLib::GolfHole& hole, const _GolfLib::GolfBall& ball);
    void BallState_ReadyShot_Video() {}
    void BallState_Move(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallStateMove_Spin(_GolfLib::GolfBall& ball);
    void BallStateMove_Locus(const _GolfLib::GolfBall& ball);
    // The stop checks and the stop phase belong to the stop rules; until they are in, a
    // launched ball stays MOVE.
    void BallStateMove_CheckStop(const _GolfLib::GolfHole& /*hole*/, _GolfLib::GolfUser& /*user*/) {
    }
    void BallState_Stop(const _GolfLib::GolfHole& /*hole*/, _GolfLib::GolfUser& /*user*/) {}

    // The contact step, called by the ball's contact relay on every new contact.
    void BallContact(const Collision& collision);

    // The terrain material tables: at the ready-up by lie and club, and while moving by the
    // surface under the ball (none: leave the material as it is).
    static Surface ReadySurface(int lie, bool putter);
    static std::optional<Surface> MoveSurface(int area, bool putter, bool runApproach,
                                              bool towardCup);
    // The speed factor of the contacts before the second landing.
    static float BoundFactor(int club, int area, bool runApproach);
    // The fairway particle template of a launch, or empty for none.
    static std::string_view FairEffect(float ballSpeed, float cupDistance);
    // The slope correction of the launch in degrees, from the two probe hits.
    static float LaunchSlope(const Vector3& p1, const Vector3& p2, bool putter);
    // The full side-spin force of a launch: strength s from m_Spin_Side, the camera's forward
    // direction and the batter's hand.
    static Vector3 SpinVector(float spinSide, const Vector3& cameraForward, bool right);
    // The force of the spin step t seconds after the launch.
    static Vector3 SpinForce(const Vector3& spin, float t);

  private:
    Camera* PlayCamera();
    void SetMaterial(const Surface& s);
    void Hide(const Handle<GameObject>& go);
    void BallMark(const _GolfLib::GolfBall& ball, float cameraDistance);
    ConstantForce* BallForce() const;
};
