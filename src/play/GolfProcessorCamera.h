#pragma once

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "play/GolfFunction_Terrain.h"

class Camera;
class GameObject;
class Rigidbody;

namespace _GolfLib {
struct GolfBall;
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

// The play camera, on the persistent main camera object. Once a frame, on its own clamped
// clock, it keeps the ball's shot direction on the camera's line of sight and lets the player
// turn the camera about a READY ball, flies the hole intro, follows a putt level and chases any
// other shot. It meets the rest of the game only through the shared records.
class GolfProcessorCamera : public Component {
  public:
    static constexpr float kTimeMoveMax = 0.3f;    // s; a longer frame steps this much
    static constexpr float kRotStep = 1.0f;        // degrees a frame with an arrow held
    static constexpr float kRotStepFine = 0.1f;    // with left shift held as well
    static constexpr float kRiseMax = 0.5f;        // m a turn may lift the camera over ready
    static constexpr float kSparkGap = 0.08f;      // m ahead of the ball the sparked ball lies
    static constexpr float kPuttDelay = 0.4f;      // s before the putt follow starts
    static constexpr float kPuttFollow = 3.7f;     // m the putt follow keeps behind the ball
    static constexpr float kPuttNearCup = 5.0f;    // m from the cup for the last follow step
    static constexpr float kPuttRate = 0.7f;       // follow fraction per second
    static constexpr float kChaseDistance = 5.0f;  // m from the chased point
    static constexpr float kIntroStepTime = 3.0f;  // s of each intro step
    static constexpr float kIntroFogEnd = 500.0f;  // m, fog end after the intro

    Handle<GameObject> m_ShowFPS;  // frame-rate text, hidden in the formal build
    Handle<Camera> m_Camera;
    float m_Camera_HoleCupDist = 0.0f;  // m, ball to camera on the ground; nothing reads it
    Handle<Rigidbody> m_Ball_Rigidbody;
    Vector3 m_Ball_PosTop = {};  // ball position at the last READY frame; nothing reads it
    float m_Ball_DownTimes = 0.0f;
    _GolfFunction::GolfFunction_Terrain m_Terrain;
    int m_Terrain_CheckCount = 0;  // frames since the chase camera's last ground check
    float m_Terrain_CheckHeight = 0.0f;
    Vector3 m_Terrain_CheckPos1 = {};
    Vector3 m_Terrain_CheckPos2 = {};
    float m_TimePrev = 0.0f;    // s, real time at the previous frame
    float m_TimeNext = 0.0f;    // s, real time at this frame
    float m_TimeMove = 0.0f;    // s, this frame's step, at most kTimeMoveMax
    float m_TimeCount1 = 0.0f;  // s of the putt-follow delay
    float m_TimeCount2 = 0.0f;
    Vector3 vTempCamDir = {};

    void Awake() override;
    void Start() override;
    void Update() override;

    // The next camera position of a level follow: closes the share k of the excess over d of
    // the ground distance to p, at the camera's own height.
    static Vector3 CamMove_Parallel(const Vector3& cam, const Vector3& ball, float k, float d);

  private:
    void ViewStatePlay(float t);
    void BallReady(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user, _GolfLib::GolfBall& ball,
                   float t);
    void BallReady_IntroYes(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                            _GolfLib::GolfBall& ball, float t);
    void BallReady_IntroNo(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                           _GolfLib::GolfBall& ball, float t);
    void BallReady_CameraRotion(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                _GolfLib::GolfBall& ball, float angle);
    void BallReady_CameraRotionSpark(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                     _GolfLib::GolfBall& ball, float angle);
    void BallMove_Putter(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                         _GolfLib::GolfBall& ball, float t);
    void BallMove_Putter_Step2_MoveBall(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                        _GolfLib::GolfBall& ball, float t);
    void BallMove_Putter_Step3_MoveBall(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                        _GolfLib::GolfBall& ball, float t);
    void BallMove_Putter_Step3_MoveHole(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                        _GolfLib::GolfBall& ball, float t);
    void BallMove_Putter_Step3_StopBall(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                        _GolfLib::GolfBall& ball, float t);
    void BallMove_Driver(_GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                         _GolfLib::GolfBall& ball);
    // Follows the ball level, looking level, keeping kPuttFollow behind it.
    void LevelFollow(const _GolfLib::GolfBall& ball, float t);
};
