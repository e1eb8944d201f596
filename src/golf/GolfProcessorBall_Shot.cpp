/*
 * Turns a published shot into a moving ball, and takes that shot back on request. The launch
 * copies the shot record, saves the retake data, builds the direction from camera line, side
 * angle, ground slope and elevation, then sets the body, the spin and the flight trace moving. The
 * retake works in two steps: a key press only raises a flag, and the event step later restores the
 * player from the saved record. Static helpers do the slope, spin and particle choices from their
 * arguments alone, and the spin force is also used by the move step.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "golf/GolfProcessorBall.h"
#include "model/GolfBall.h"
#include "model/GolfBallState.h"
#include "model/GolfBallStateMove.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfLocusData.h"
#include "model/GolfShot.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"
#include "platform/core/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/os/PlatformLog.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "play/GolfAreaCode.h"
#include "services/GolfUtil.h"
#include "services/SoundManager.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_BALL_STATE_MOVE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfShot;
using _GolfLib::GolfUser;
using _GolfLib::GolfUtil;

namespace {

constexpr float kUnitEpsilon = 0.00001f;  // m; shorter vectors have no direction
// Limit for a product of two lengths, which guards the division in LaunchSlope.
constexpr float kAngleEpsilon = 1e-15f;

// The horizontal part of v as a unit vector; zero when it is (almost) vertical or null.
Vector3 GroundUnit(const Vector3& v) {
    const Vector3 g{v.x, 0.0f, v.z};
    const float length = g.magnitude();
    return length > kUnitEpsilon ? g * (1.0f / length) : Vector3::zero();
}

Vector3 Unit(const Vector3& v) {
    const float length = v.magnitude();
    return length > kUnitEpsilon ? v * (1.0f / length) : Vector3::zero();
}

// v turned about the vertical axis by `degrees`: positive angles turn +z toward +x.
Vector3 TurnY(const Vector3& v, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Saving and key handling share this test, so a retake can be asked for only in modes where
// launches are recorded.
bool IsRetakeMode(int mode) {
    return mode == static_cast<int>(_GAME_MODE::GAME_STROKE) ||
           mode == static_cast<int>(_GAME_MODE::STROKE_PUTTING) ||
           mode == static_cast<int>(_GAME_MODE::STROKE_APPROACH);
}

void PlaceEffect(std::string_view path, const Vector3& at) {
    // An unknown template is refused with a log line by Resources and shows nothing.
    if (GameObject* effect = Resources::Instantiate(path)) {
        effect->transform()->setPosition(at);
    }
}

}  // namespace

// The angle between the probe line and its horizontal part, weighted by club. A rise of 0.01 m
// over 0.1 m is about 5.7 degrees, which adds about 4.6 for the putter and 2.9 for other clubs.
// Downhill, the putter gets the same share as a negative angle and the others get nothing.
float GolfProcessorBall::LaunchSlope(const Vector3& p1, const Vector3& p2, bool putter) {
    const Vector3 d = p2 - p1;
    const Vector3 flat{d.x, 0.0f, d.z};
    const float lengths = d.magnitude() * flat.magnitude();
    float theta = 0.0f;
    if (lengths >= kAngleEpsilon) {
        // Rounding can push the cosine slightly past 1, where acos would return NaN.
        const float cosine = std::clamp(Vector3::Dot(d, flat) / lengths, -1.0f, 1.0f);
        theta = std::acos(cosine) * Mathf::Rad2Deg;
    }
    const bool up = p2.y > p1.y;
    if (putter) {
        return up ? 0.8f * theta : -0.8f * theta;
    }
    return up ? 0.5f * theta : 0.0f;
}

Vector3 GolfProcessorBall::SpinVector(float spinSide, const Vector3& cameraForward, bool right) {
    // A side spin of 1000 gives strength 8; the cap is reached at 5000.
    const float s = std::clamp(spinSide * kSpinFactor, -kSpinMax, kSpinMax);
    const Vector3 f = GroundUnit(cameraForward);
    // Horizontal and at right angles to the camera's view: for a view along +z it points to -x, so
    // the minus sign in the result sends positive spin toward +x.
    const Vector3 l{-f.z, 0.0f, f.x};
    // The turn grows with the strength and tilts the push back toward the player for either sign.
    // Strength 8 turns it by 3.2 degrees, giving about 7.99 sideways and 0.45 backward.
    const Vector3 r = TurnY(l, s * 0.4f);
    float k = 0.0f;
    // The vertical part points down for both signs, ten times stronger for one curve than for the
    // other, and mirrored for left-handers. A right-hander gets -0.08 at strength 8 and -0.8 at
    // strength -8.
    if (right) {
        k = s > 0.0f ? -0.01f : -0.1f;
    } else {
        k = s > 0.0f ? -0.1f : -0.01f;
    }
    return {-s * r.x, std::fabs(s) * k, -s * r.z};
}

// Falls linearly to zero at 5 s, and is eased in over the first second so that the push does not
// start at full strength. The share is 0.45 at 0.5 s, 0.8 at 1 s and 0.6 at 2 s.
Vector3 GolfProcessorBall::SpinForce(const Vector3& spin, float t) {
    const Vector3 decayed = t < kSpinTime ? spin * ((kSpinTime - t) * 0.2f) : Vector3::zero();
    return t < 1.0f ? decayed * t : decayed;
}

std::string_view GolfProcessorBall::FairEffect(float ballSpeed, float cupDistance) {
    // A slow shot raises particles only 50 m or more from the cup, so short approaches show none.
    // Each limit belongs to the faster group: exactly 15 m/s gives Shot_Fair1.
    if (ballSpeed < 15.0f) {
        return cupDistance >= 50.0f ? "Effect/Particle/Shot_Fair0" : "";
    }
    if (ballSpeed < 25.0f) {
        return "Effect/Particle/Shot_Fair1";
    }
    if (ballSpeed < 40.0f) {
        return "Effect/Particle/Shot_Fair2";
    }
    return "Effect/Particle/Shot_Fair3";
}

void GolfProcessorBall::BallState_ReadyShot(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    const bool putter = ball.ClubType_Putter();
    ShotTaken taken;
    bool finite = true;
    float velocity = 0.0f;
    // The record is read only inside this callback; the rest of the launch works from the local
    // copy.
    const bool got = GolfDocment::gShotData.Take([&](const GolfShot& shot) {
        taken.m_SensorOn = shot.m_SensorOn;
        taken.m_Right = shot.m_Right;
        taken.m_Club = shot.m_Club;
        taken.m_Speed_Ball = shot.m_Speed_Ball;
        taken.m_Speed_Club = shot.m_Speed_Club;
        taken.m_Angle_Front = shot.m_Angle_Front;
        taken.m_Angle_Side = shot.m_Angle_Side;
        taken.m_Spin_Back = shot.m_Spin_Back;
        taken.m_Spin_Side = shot.m_Spin_Side;
        taken.m_RunApproach = shot.m_RunApproach;
        taken.m_SpeedEx_Ball = shot.m_SpeedEx_Ball;
        taken.m_SpeedEx_Club = shot.m_SpeedEx_Club;
        taken.m_SpeedEx_World = shot.m_SpeedEx_World;
        taken.m_SwingTempo_Check1 = shot.m_SwingTempo_Check1;
        taken.m_SwingTempo_Count1 = shot.m_SwingTempo_Count1;
        taken.m_SwingTempo_Check2 = shot.m_SwingTempo_Check2;
        taken.m_SwingTempo_Count2 = shot.m_SwingTempo_Count2;
        taken.m_SwingTempo_Slot1 = shot.m_SwingTempo_Slot1;
        taken.m_SwingTempo_Slot2 = shot.m_SwingTempo_Slot2;
        taken.m_Speed_Angle = shot.m_Speed_Angle;
        taken.m_SwingPath_ClubRot = shot.m_SwingPath_ClubRot;
        taken.m_SwingPath_ClubDir = shot.m_SwingPath_ClubDir;
        taken.m_SwingBack_ImgNum = shot.m_SwingBack_ImgNum;
        finite = std::isfinite(shot.m_SpeedEx_World) && std::isfinite(shot.m_Angle_Front) &&
                 std::isfinite(shot.m_Angle_Side) && std::isfinite(shot.m_Spin_Side);
        // The lie takes its percentage off the speed, except for putts and run approaches: 50 m/s
        // at a ratio of 70 becomes 35.
        const float f =
            putter || shot.m_RunApproach ? 1.0f : static_cast<float>(ball.m_ShotAreaRatio) / 100.0f;
        velocity = shot.m_SpeedEx_World * f;
        // Written while the flag still holds the record, so no producer writes meanwhile.
        if (finite) {
            GolfDocment::gShotData.m_SpeedEx_Velocity = velocity;
        }
    });
    if (!got) {
        return;
    }
    // The shot has been taken by now but is dropped before anything changes: m_ShotTaken, the
    // stroke count and the body keep their values, and no NaN reaches the physics.
    if (!finite) {
        PlatformLog::Write("golf ball: shot dropped: speed or angle is not a number");
        return;
    }
    taken.m_SpeedEx_Velocity = velocity;
    m_ShotTaken = taken;
    // Must run before the stroke is counted, so that the record holds the count before this shot:
    // for a third stroke it saves 2.
    BallState_ReadyShot_MulliganSave(user);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Hit(putter ? kHitPutter : kHitClub);
    }

    Vector3 d = Vector3::zero();
    Camera* camera = PlayCamera();
    if (camera != nullptr) {
        // The aim is the horizontal line from the camera through the ball, so the shot leaves in
        // the direction the player sees.
        d = GroundUnit(ball.m_Shot_Pos - camera->transform()->position());
    }
    // A camera right above the ball gives no line; the ball's own aim stands in.
    if (d == Vector3::zero()) {
        d = GroundUnit(ball.m_Taget_Dir);
    }
    // A positive side angle turns the aim from +z toward +x.
    const Vector3 a = GroundUnit(TurnY(d, taken.m_Angle_Side));

    float slope = 0.0f;
    // Both rays start 500 m above the ball and come down 0.1 m apart along the aim. If either
    // misses the terrain, the slope stays 0.
    const Vector3 probe = ball.m_Shot_Pos + Vector3{0.0f, 500.0f, 0.0f};
    const auto q1 = m_Terrain.RayPosDir_GetArea(probe);
    const auto q2 = m_Terrain.RayPosDir_GetArea(probe + a * kSlopeProbe);
    if (q1 && q2 && q1->m_Return && q2->m_Return) {
        slope = LaunchSlope(q1->m_Pos, q2->m_Pos, putter);
    }
    // Only the upper end is limited: 78 degrees plus a slope of 5 gives 80, while a downhill putt
    // may go below zero.
    const float e = std::min(taken.m_Angle_Front + slope, kElevationMax) * Mathf::Deg2Rad;
    // The cosine shares the speed out along the ground and the sine upward: at 30 degrees 0.87
    // goes forward and 0.5 up. Without an aim the direction is zero, and so is the launch speed.
    const Vector3 dir = a == Vector3::zero()
                            ? Vector3::zero()
                            : Unit({a.x * std::cos(e), std::sin(e), a.z * std::cos(e)});

    if (Rigidbody* body = m_BallRigidbody.get()) {
        // The body is handed back to the physics before it gets its velocity, since a kinematic
        // body is not moved by one.
        body->setIsKinematic(false);
        body->setVelocity(dir * velocity);
        body->setUseGravity(true);
        body->WakeUp();
    }
    user.HoleShot_AddCount(1);
    ball.Launch(dir);

    if (ConstantForce* force = BallForce()) {
        const Vector3 forward = camera != nullptr ? camera->transform()->forward() : Vector3{};
        // Clears the force left from an earlier shot; the move step writes the new one from the
        // vector and clock set here.
        force->setForce(Vector3::zero());
        ball.m_Spin_Vector = SpinVector(taken.m_Spin_Side, forward, user.m_Batter_Right.load());
        ball.m_Spin_TimeCount = 0.0f;
        ball.m_Spin_Event = false;
    }
    Time::setTimeScale(kTimeScale);

    auto& locus = GolfDocment::gLocusMgr;
    if (GolfDocment::gPlay.m_GameMode.load() == _GAME_MODE::GAME_LONG) {
        _GolfLib::GolfLocusData trace;
        // The slot is the number before the increment, so the first trace after a reset gets 0.
        trace.m_Slot = locus.m_EventNum;
        locus.m_EventNum += 1;
        locus.m_EventShot = true;
        locus.ListData_Add(trace);
        locus.ListData_MaxCount(kLocusKeep);
        // The panel is told only after the list has its new trace, so the redraw finds it there.
        if (GameObject* panel = GameObject::Find(kLocusPanelPath)) {
            panel->SendMessage(kLocusRedraw);
        }
    } else {
        // A launch in another mode drops the traces and restarts the numbering.
        locus.m_EventNum = 0;
        locus.m_EventShot = false;
        locus.ListData_Clear();
    }
    // Needs m_ShotTaken to be stored already, because the particle choice reads the ball speed
    // from it.
    BallState_ReadyShot_Effect(hole, ball);
}

void GolfProcessorBall::BallState_ReadyShot_Effect(const GolfHole& hole, const GolfBall& ball) {
    if (ball.ClubType_Driver() || ball.ClubType_Putter()) {
        return;
    }
    const int lie = ball.m_Shot_Area;
    // Tested before the fairway rule, so a wood played from a bunker still throws sand although it
    // shows nothing on the fairway.
    if (lie == static_cast<int>(_GOLF_AREA::BUNKER1) ||
        lie == static_cast<int>(_GOLF_AREA::BUNKER2)) {
        PlaceEffect(kShotBunker, ball.m_Shot_Pos);
        return;
    }
    if (lie != static_cast<int>(_GOLF_AREA::FAIR) || ball.ClubType_Wood()) {
        return;
    }
    const float cup = GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, hole.m_HoleCup_Average);
    const std::string_view path = FairEffect(m_ShotTaken.m_Speed_Ball, cup);
    if (!path.empty()) {
        PlaceEffect(path, ball.m_Shot_Pos - Vector3{0.0f, kFairBelow, 0.0f});
    }
}

void GolfProcessorBall::BallState_ReadyShot_MulliganKey() {
    if (IsRetakeMode(GolfDocment::gPlay.GetGameMode()) && Input::GetKeyDown(KeyCode::M)) {
        GolfDocment::gPlay.m_MulliganEvent = true;
    }
}

void GolfProcessorBall::BallState_ReadyShot_MulliganSave(const GolfUser& user) {
    if (!IsRetakeMode(GolfDocment::gPlay.GetGameMode())) {
        return;
    }
    _GolfLib::GolfMulligan& record = GolfDocment::gPlay.m_MulliganData;
    record.m_OnCheck = true;
    // Stores the slot and not the player, so the retake looks the player up again and can refuse
    // when there is none.
    record.m_UserSlot = user.GetSlot();
    record.m_ShotPos = user.GetBallData().m_Shot_Pos;
    record.m_HitCount = user.HoleShot_Count;
    record.m_HitScore = user.HoleShot_Score;
}

void GolfProcessorBall::BallState_ReadyShot_MulliganEvent() {
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    if (!play.m_MulliganEvent) {
        return;
    }
    // Lowered before the checks, so a refused request is forgotten and does not fire later.
    play.m_MulliganEvent = false;
    _GolfLib::GolfMulligan& record = play.m_MulliganData;
    GolfUser* user = GolfDocment::gUser.UserData_GetSlot(record.m_UserSlot);
    // A finished player keeps the result: after holing out or giving up, the stroke cannot be
    // taken back.
    if (user == nullptr || !record.m_OnCheck ||
        user->GetState() == static_cast<int>(_GolfLib::_USER_STATE::HOLEIN) ||
        user->GetState() == static_cast<int>(_GolfLib::_USER_STATE::GIVEUP)) {
        return;
    }
    user->HoleShot_Count = record.m_HitCount;
    user->HoleShot_Score = record.m_HitScore;
    GolfBall& ball = user->GetBallData();
    ball.SetState(static_cast<int>(_BALL_STATE::READY));
    ball.SetStateMove(static_cast<int>(_BALL_STATE_MOVE::NO));
    // The record holds no area, so both areas go back to NO instead of to the old lie.
    ball.m_Shot_Area = static_cast<int>(_GOLF_AREA::NO);
    ball.m_Shot_Pos = record.m_ShotPos;
    ball.m_Move_Pos = record.m_ShotPos;
    ball.m_Shot_Time = 0.0f;
    ball.m_Move_Area = static_cast<int>(_GOLF_AREA::NO);
    ball.m_Move_Time = 0.0f;
    ball.Stop_Clear();
    ball.StopEvent_Clear();
    ball.Event_SetReady(true);
    // Cleared only after the counts and the position have been copied out of it.
    record.Clear();
    // Runs after the player's counts and ball are restored, so the order is worked out from the
    // state before the stroke.
    m_UserOrder.SearchNext(play.m_GameMode.load(), false, -1, 0);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Event(kRetakeEventClip);
    }
}
