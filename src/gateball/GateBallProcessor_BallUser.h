#pragma once

#include <string>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Rigidbody;

namespace _GolfLib {
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

// The rule recorder on each gateball ball: while a shot moves it writes into its own player's
// record whether the ball moved, which gates it passed and in which direction, whether it
// crossed the outer boundary, which balls it touched, whether it hit the goal pole and whether
// what it did counts, and it shows the gate, pole and touch banners. It judges nothing and
// clears nothing: the turn engine resets the shot state at every ready-up and the referee
// reads it once every ball rests. Contacts count on contact enter only. Main thread.
class GateBallProcessor_BallUser : public Component {
  public:
    static constexpr float kGateNear = 1.0f;     // m: gates further away are not looked at
    static constexpr float kGateRadius = 0.11f;  // m from a gate's centre that passes it
    static constexpr float kMoveSpeed = 0.001f;  // m/s above which the ball has moved
    static constexpr float kFastSpeed = 7.0f;    // m/s from which the frame's midpoint is checked
    static constexpr float kLineMargin = 0.25f;  // m beyond a court line to the outer boundary
    static constexpr const char* kGround = "Terrain";
    static constexpr const char* kPole = "Gate04";
    static constexpr const char* kTouchBanner1 = "EffectGateBall/Touch/Touch01";
    static constexpr const char* kTouchBanner2 = "EffectGateBall/Touch/Touch02";
    static constexpr const char* kPoleBanner = "EffectGateBall/Gate/Gate04";

    int m_UserSlot = -1;  // the player slot 0..9 of this ball; set in the scene
    _GolfLib::GolfUser* m_UserData = nullptr;  // that player's record, looked up at Start
    Handle<Rigidbody> m_Body;                  // the ball object's own body
    float m_Ball_MoveSpeed = 0.0f;             // m/s, the body's speed in the latest MOVE frame
    Vector3 m_Ball_MovePrev = {};              // the object's position at the end of the last frame

    void Start() override;
    // A ball shown again starts its movement from where it was placed.
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Gate checks at p for the player in turn: at the frame's midpoint first for a fast ball.
    void GatePass_Update(const _GolfLib::GolfHole& hole, const Vector3& p);
    void GatePass1(const _GolfLib::GolfHole& hole, const Vector3& q);
    void GatePass2(const _GolfLib::GolfHole& hole, const Vector3& q);
    void GatePass3(const _GolfLib::GolfHole& hole, const Vector3& q);
    bool GatePassCheck1() const;
    bool GatePassCheck2() const;
    bool GatePassCheck3() const;
    bool GatePassCheck4() const;
    // Outer boundary: a ball that crosses it (from m_Ball_MovePrev within to p beyond) is
    // flagged and its velocity zeroed.
    void OutLine_Update(const Vector3& p);
    // The contact with ball `other` counts for the spark shot in turn.
    bool SparkCheck(const _GolfLib::GolfUser& current) const;
    void SparkCollision(_GolfLib::GolfUser& current, int other);
    void Collision_Touch01(_GolfLib::GolfUser& current, int other);
    void Collision_Touch02(int other);
    void Collision_Touch03(int other);
    void Collision_Gate4();

    // Slot 0..9 of a ball object name "GBall_01".."GBall_10", else -1.
    static int BallSlot(const std::string& objectName);
    // Creates the banner template at the ball and hands it `field` = `slot` before its first
    // frame; nothing when the template is missing.
    void Banner(const char* path, const char* field, int slot) const;
};
