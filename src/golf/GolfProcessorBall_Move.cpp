/*
 * Runs one frame of a moving ball and reacts to its contacts. The frame step reads the ball's
 * position, refreshes the surface under it, then runs the spin, trace, stop, marker and friction
 * steps in that order. The contact step is called separately, works from the position and surface
 * the frame step last stored, and raises the bounce counts that end the spin and the marker. Both
 * rely on a launch having filled m_ShotTaken, the shot position and the spin vector.
 */
#include <algorithm>
#include <string>

#include "golf/GolfProcessorBall.h"
#include "model/GolfBall.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfLocus.h"
#include "model/GolfUser.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "play/GolfAreaCode.h"
#include "services/GolfUtil.h"
#include "services/SoundManager.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;
using _GolfLib::GolfUtil;

namespace {

constexpr float kMarkHidden = 0.1f;  // s of each blink the marker is hidden
constexpr float kMarkCycle = 0.4f;   // s of one blink
// Lower limit for a speed and also for the marker's distance to the camera; at or below it there
// is no usable direction.
constexpr float kSpeedEpsilon = 0.00001f;

// Effect_Bound slots of the contact sounds.
constexpr int kSlotWater = 1;
constexpr int kSlotGround = 2;
constexpr int kSlotBunker = 4;
constexpr int kSlotTree = 5;
constexpr int kSlotHard = 6;  // the flag stick, roads and stones
constexpr int kSlotGreen = 7;
constexpr int kSlotCloth = 8;

bool Is(int area, _GOLF_AREA a) {
    return area == static_cast<int>(a);
}

void Bound(int slot) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Bound(slot);
    }
}

void PlaceEffect(std::string_view path, const Vector3& at) {
    if (GameObject* effect = Resources::Instantiate(path)) {
        effect->transform()->setPosition(at);
    }
}

// Keeps the direction and multiplies the speed, so a factor above 1 speeds the ball up. A speed at
// or below the limit becomes exactly zero.
void ScaleVelocity(Rigidbody& body, float factor) {
    const Vector3 v = body.velocity();
    const float speed = v.magnitude();
    body.setVelocity(speed > kSpeedEpsilon ? v * factor : Vector3::zero());
}

}  // namespace

// m_Ball is used unchecked here, so the caller must have made sure that it exists.
void GolfProcessorBall::BallState_Move(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    const GameObject* ballObject = m_Ball.get();
    ball.m_Move_Pos = ballObject->transform()->position();
    const Camera* camera = PlayCamera();
    const float c = camera != nullptr
                        ? GolfUtil::Distance3D(ball.m_Move_Pos, camera->transform()->position())
                        : 0.0f;
    const float dt = Time::deltaTime();
    ball.Move_AddTime(dt);
    m_Terrain_CheckCount += 1;
    // The count runs 1, 2, 3 and the ray is cast at 3. In between, or when the ray finds nothing,
    // the previous area and ground point stay in use.
    if (m_Terrain_CheckCount > kTerrainCheckFrames) {
        m_Terrain_CheckCount = 0;
        const auto area =
            m_Terrain.RayPosDir_GetArea(ball.m_Move_Pos + Vector3{0.0f, 500.0f, 0.0f});
        if (area) {
            ball.m_Move_Area = area->m_Area;
            ball.m_Terrain_Pos = area->m_Pos;
        }
    }
    // Each clock runs only once its count has left zero, so they measure the time since the first
    // contact and since the first landing.
    if (ball.m_BoundCount1 != 0) {
        ball.m_BoundTimes1 += dt;
    }
    if (ball.m_BoundCount2 != 0) {
        ball.m_BoundTimes2 += dt;
    }
    // Horizontal distances to the cup, taken before the stop check; a smaller new one tells
    // MoveSurface that the ball is nearing the cup.
    const float dPrev = GolfUtil::Distance3D_XZ(hole.m_HoleCup_Average, ball.m_MoveCheck_Prev);
    const float dNow = GolfUtil::Distance3D_XZ(hole.m_HoleCup_Average, ball.m_Move_Pos);
    BallStateMove_Spin(ball);
    BallStateMove_Locus(ball);
    BallStateMove_CheckStop(hole, user);
    BallMark(ball, c);
    if (const auto s = MoveSurface(ball.m_Move_Area, ball.ClubType_Putter(),
                                   m_ShotTaken.m_RunApproach, dNow < dPrev)) {
        SetMaterial(*s);
    }
}

void GolfProcessorBall::BallMark(const GolfBall& ball, float cameraDistance) {
    GameObject* mark = m_BallMake.get();
    if (mark == nullptr) {
        return;
    }
    // The marker only serves the flight, so a putt never shows it and the first counted contact
    // ends it.
    if (ball.ClubType_Putter() || ball.m_BoundCount1 >= 1) {
        Hide(m_BallMake);
        return;
    }
    m_BallMake_ShowTime += Time::deltaTime();
    // Hidden for 0.1 s, then shown for 0.3 s. The frame that restarts the clock leaves the
    // visibility as it was.
    if (m_BallMake_ShowTime < kMarkHidden) {
        Hide(m_BallMake);
    } else if (m_BallMake_ShowTime < kMarkCycle) {
        mark->SetActive(true);
    } else {
        m_BallMake_ShowTime = 0.0f;
    }
    const Vector3 at = m_Ball.get()->transform()->position();
    mark->transform()->setPosition(at);
    if (const Camera* camera = PlayCamera()) {
        const Vector3 toCamera = camera->transform()->position() - at;
        if (toCamera.magnitude() > kSpeedEpsilon) {
            mark->transform()->setRotation(Quaternion::LookRotation(toCamera));
        }
    }
    // Grows with distance so that the marker stays visible: 0.1 at the camera, 1.0 at 30 m, and
    // the cap of 3.0 from about 97 m.
    const float scale = std::min(0.1f + 0.03f * cameraDistance, kMarkScaleMax);
    mark->transform()->setLocalScale({scale, scale, scale});
}

void GolfProcessorBall::BallStateMove_Spin(GolfBall& ball) {
    ConstantForce* force = BallForce();
    if (force == nullptr || ball.m_Spin_Event || ball.ClubType_Putter() ||
        ball.m_BoundCount1 >= 1) {
        return;
    }
    const float t = ball.m_Spin_TimeCount + Time::deltaTime();
    ball.m_Spin_TimeCount = t;
    // Keeps the decayed spin without the first second's ramp, while the force below includes it.
    // At t = 0.5 this is 0.9 of the full vector and the force 0.45.
    ball.m_Spin_VectorEx =
        t < kSpinTime ? ball.m_Spin_Vector * ((kSpinTime - t) * 0.2f) : Vector3::zero();
    force->setForce(SpinForce(ball.m_Spin_Vector, t));
}

void GolfProcessorBall::BallStateMove_Locus(const GolfBall& ball) {
    if (GolfDocment::gPlay.m_GameMode.load() != _GAME_MODE::GAME_LONG) {
        return;
    }
    // The launch appended this shot's trace, so the last entry is the one to extend; back() needs
    // a list that is not empty.
    auto& list = GolfDocment::gLocusMgr.m_ListData;
    if (list.empty()) {
        return;
    }
    const Vector3 d = ball.m_Move_Pos - ball.m_Shot_Pos;
    _GolfLib::GolfLocus point;
    point.m_Pos = ball.m_Move_Pos;
    // Offsets from the shot position become panel units: 0.4 per metre along z, 0.72 per metre
    // sideways or in height. A point 100 m along z and 10 m up gives 40 on the top view and (40,
    // -7.2) on the side view.
    point.m_LineTop = {d.x * 20.0f / 50.0f * 1.8f, d.z * 20.0f / 50.0f, 0.0f};
    point.m_LineSide = {d.z * 20.0f / 50.0f, d.y * -20.0f / 50.0f * 1.8f, 0.0f};
    list.back().List_Add(point);
}

// A run approach landing on the green gets a factor of 1.0 or more, falling as the club gets
// shorter: 5 m/s becomes 7 with IRON8 and stays 5 with WEDGE_S. Clubs not listed get 1.5.
float GolfProcessorBall::BoundFactor(int club, int area, bool runApproach) {
    if (club == static_cast<int>(_GOLF_CLUB::PUTTER) || !Is(area, _GOLF_AREA::GREEN) ||
        !runApproach) {
        return kBoundFactor;
    }
    switch (static_cast<_GOLF_CLUB>(club)) {
        case _GOLF_CLUB::IRON8:
            return 1.4f;
        case _GOLF_CLUB::IRON9:
            return 1.3f;
        case _GOLF_CLUB::WEDGE_P:
            return 1.2f;
        case _GOLF_CLUB::WEDGE_A:
            return 1.1f;
        case _GOLF_CLUB::WEDGE_S:
            return 1.0f;
        default:
            return 1.5f;
    }
}

void GolfProcessorBall::BallContact(const Collision& collision) {
    if (!isActiveAndEnabled()) {
        return;
    }
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    GolfBall& ball = user->GetBallData();
    // The surface comes from the last ray query, not from the contact itself, so it can be some
    // frames old.
    const int area = ball.m_Move_Area;
    const int club = ball.GetClub();
    const Vector3 p = ball.m_Move_Pos;
    const float d = GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, p);
    // Contacts this close to the shot position come from the ground the ball is leaving and must
    // not count as a bounce.
    if (d < kContactIgnore) {
        return;
    }
    // Zero means not yet recorded. The check above keeps d at 0.1 or more, so the first contact
    // that passes it fixes the carry.
    if (ball.m_Carry_Dist == 0.0f) {
        ball.m_Carry_Pos = p;
        ball.m_Carry_Dist = d;
    }
    const std::string& tag = collision.tag();
    const bool water = tag == "WATER" || tag == "OB_WATER";
    // This count takes in trees and the flag too, while m_BoundCount2 counts only landings on
    // ground or water.
    ball.m_BoundCount1 += 1;
    if (water || tag == "LAND") {
        ball.m_BoundCount2 += 1;
        if (ball.m_BoundCount2 == 1) {
            ball.m_BoundHeight = p.y;
        }
    }
    Rigidbody* body = m_BallRigidbody.get();
    // The count stays 1 until the second landing, so a tree or flag hit in between is slowed as
    // well; a tree hit before the first landing is not.
    if (ball.m_BoundCount2 == 1 && body != nullptr) {
        ScaleVelocity(*body, BoundFactor(club, area, m_ShotTaken.m_RunApproach));
    }
    if (tag == "FLAG_STICK") {
        Bound(kSlotHard);
        return;
    }
    if (tag == "FLAG_CLOTH") {
        Bound(kSlotCloth);
        if (body != nullptr) {
            ScaleVelocity(*body, kClothFactor);
        }
        return;
    }
    if (water) {
        Bound(kSlotWater);
    } else if (tag == "TREE") {
        Bound(kSlotTree);
    } else if (tag == "LAND") {
        if (Is(area, _GOLF_AREA::GREEN) || Is(area, _GOLF_AREA::APRON)) {
            Bound(kSlotGreen);
        } else if (Is(area, _GOLF_AREA::BUNKER1) || Is(area, _GOLF_AREA::BUNKER2)) {
            Bound(kSlotBunker);
            PlaceEffect(kShotBunker, p);
        } else if (Is(area, _GOLF_AREA::ROAD) || Is(area, _GOLF_AREA::OB_ROAD) ||
                   Is(area, _GOLF_AREA::OB_STONE)) {
            Bound(kSlotHard);
        } else {
            Bound(kSlotGround);
            if (Is(area, _GOLF_AREA::FAIR) || Is(area, _GOLF_AREA::ROUGH)) {
                PlaceEffect(kBoundGrass, p);
            }
        }
    }
    // The spin step stops writing the force once a contact is counted, so the last value would
    // keep pushing the ball if it were not cleared here.
    if (ConstantForce* force = BallForce()) {
        force->setForce(Vector3::zero());
        force->setRelativeForce(Vector3::zero());
    }
    // Water stops the ball where it is: it is put under the surface without speed or gravity, so
    // it hangs there instead of sinking.
    if (water) {
        const Vector3 under = p - Vector3{0.0f, kWaterDepth, 0.0f};
        m_Ball.get()->transform()->setPosition(under);
        ball.m_Move_Pos = under;
        const int code = tag == "WATER" ? static_cast<int>(_GOLF_AREA::WATER)
                                        : static_cast<int>(_GOLF_AREA::OB_WATER);
        // Both areas are set here at once, without waiting for the next terrain query, so the stop
        // area already names the water.
        ball.m_Move_Area = code;
        ball.m_Stop_Area = code;
        if (body != nullptr) {
            body->setIsKinematic(false);
            body->setVelocity(Vector3::zero());
            body->setUseGravity(false);
            body->WakeUp();
        }
        // The splash belongs at the surface, so it uses p and not the lowered position.
        PlaceEffect(kBoundWater, p);
    }
}
