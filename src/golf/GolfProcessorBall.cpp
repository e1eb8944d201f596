/*
 * Drives the ball object once a frame from the shared model. `Update` measures the frame time and
 * branches on the view: the menu views hide the ball and hold its body, while the play view runs
 * the handler for the current player's ball state and then places the shadow. In the READY state
 * the model's shot position is written to the object, and a one-time request sets up the shot, the
 * trail, the forces and the terrain friction. The friction values come from two pure functions,
 * one for the lie before a shot and one for the ground under a moving ball.
 */
#include "golf/GolfProcessorBall.h"

#include <algorithm>
#include <cmath>

#include "model/GolfBall.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "play/GolfAreaCode.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;

namespace {

constexpr float kTrailTime = 1.0f;        // s
constexpr float kTrailVertexStep = 0.1f;  // m
constexpr float kShadowHeightScale = 0.5f;

// Takes an `int` because the play data's `GetGameMode` hands the mode out as a number.
bool IsGateBallMode(int mode) {
    return mode == static_cast<int>(_GAME_MODE::GATEBALL_PRACTICE1) ||
           mode == static_cast<int>(_GAME_MODE::GATEBALL_COURT1) ||
           mode == static_cast<int>(_GAME_MODE::GATEBALL_COURT2);
}

void SetShown(const Handle<GameObject>& go, bool on) {
    // Writes only on a real change, so the per-frame callers do not switch an object that is
    // already in the wanted state.
    if (GameObject* g = go.get(); g != nullptr && g->activeSelf() != on) {
        g->SetActive(on);
    }
}

// Holds the body still where code puts it: on the menus and while the ball waits for a shot.
void Hold(Rigidbody& body) {
    if (!body.isKinematic()) {
        // A kinematic body is not moved by forces or gravity, so the position set by code stays.
        // Nothing in this helper releases it; physics can move the ball again only after the flag
        // is cleared.
        body.setIsKinematic(true);
    }
    body.setUseGravity(false);
}

}  // namespace

void GolfProcessorBall::Start() {
    GolfDocment::gObjectMgr.m_BallObject = m_Ball;
    m_TimePrev = Time::realtimeSinceStartup();
    // Both stamps start equal, so the first `Update` measures the time since `Start` and not since
    // the program began.
    m_TimeNext = m_TimePrev;
    m_TimeMove = 0.0f;
}

void GolfProcessorBall::Update() {
    m_TimePrev = m_TimeNext;
    m_TimeNext = Time::realtimeSinceStartup();
    // The cap keeps one long frame, such as a scene load, from turning into one huge movement
    // step.
    m_TimeMove = std::min(m_TimeNext - m_TimePrev, kTimeMoveMax);
    // The state handlers use `m_Ball` without a null check of their own and rely on this test.
    if (!m_Ball.exists()) {
        return;
    }
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _VIEW_MODE::PLAY:
            ViewState_Play();
            break;
        case _VIEW_MODE::SETUP:
            ViewState_Setup();
            break;
        case _VIEW_MODE::SELECT:
            ViewState_Select();
            break;
        default:
            break;
    }
}

void GolfProcessorBall::Hide(const Handle<GameObject>& go) {
    SetShown(go, false);
}

void GolfProcessorBall::ViewState_Select() {
    for (const auto* mesh : {&m_BallMesh11, &m_BallMesh12, &m_BallMesh13, &m_BallMesh14}) {
        Hide(*mesh);
    }
    Hide(m_BallShadow);
    // The ball rests while the menus show, so it never falls through an empty scene.
    if (Rigidbody* body = m_BallRigidbody.get()) {
        // The body is held again every frame, so it comes to rest even if the view changed in the
        // middle of a shot.
        Hold(*body);
    }
}

void GolfProcessorBall::ViewState_Setup() {
    ViewState_Select();
}

void GolfProcessorBall::ViewState_Play() {
    // Starts from no ball mesh shown. Golf switches `m_BallMesh11` back on further down, while the
    // early returns leave the four hidden.
    for (const auto* mesh : {&m_BallMesh11, &m_BallMesh12, &m_BallMesh13, &m_BallMesh14}) {
        Hide(*mesh);
    }
    // The gateball engine owns these modes, their balls and their shots.
    if (IsGateBallMode(GolfDocment::gPlay.GetGameMode())) {
        Hide(m_Ball);
        Hide(m_BallMake);
        return;
    }
    const GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // Without a hole or a player there is nothing to place; the ball object and the shadow keep
    // the state they had.
    if (hole == nullptr || user == nullptr) {
        return;
    }
    GolfBall& ball = user->GetBallData();
    const bool putter = ball.ClubType_Putter();
    // One of the two trails is shown at a time: entry 1 for the putter, entry 0 for other clubs.
    SetShown(m_TrailMesh[0], !putter);
    SetShown(m_TrailMesh[1], putter);
    // The gateball modes hid the ball object itself; golf shows it again.
    SetShown(m_Ball, true);
    SetShown(m_BallMesh11, true);
    switch (static_cast<_BALL_STATE>(ball.GetState())) {
        case _BALL_STATE::STOP:
            BallState_Stop(*hole, *user);
            break;
        case _BALL_STATE::MOVE:
            BallState_Move(*hole, *user);
            break;
        case _BALL_STATE::READY:
            BallState_Ready(*hole, *user);
            break;
        default:
            break;
    }
    // Runs after the state handler, so the shadow uses the position and terrain height as that
    // handler left them.
    BallShadow(user->GetBallData());
}

void GolfProcessorBall::BallShadow(const GolfBall& ball) {
    GameObject* shadow = m_BallShadow.get();
    if (shadow == nullptr) {
        return;
    }
    // Height above the ground. It is negative when the ball lies below the stored terrain height,
    // and such a ball still passes the maximum check.
    const float h = ball.m_Move_Pos.y - ball.m_Terrain_Pos.y;
    const int area = ball.m_Move_Area;
    if (area == static_cast<int>(_GOLF_AREA::WATER) ||
        area == static_cast<int>(_GOLF_AREA::HAZARD) || h > kShadowHeightMax) {
        Hide(m_BallShadow);
        return;
    }
    SetShown(m_BallShadow, true);
    // The shadow follows the ball sideways but sits at terrain height.
    shadow->transform()->setPosition({ball.m_Move_Pos.x, ball.m_Terrain_Pos.y, ball.m_Move_Pos.z});
    // The shadow grows with height: at 4 the scale is 2.0, unless the minimum is larger. The
    // minimum keeps it visible under a ball on the ground, where the height is 0, and the absolute
    // value keeps the scale positive.
    const float scale = std::max(std::fabs(h) * kShadowHeightScale, kShadowScaleMin);
    shadow->transform()->setLocalScale({scale, scale, scale});
}

void GolfProcessorBall::BallState_Ready(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    GameObject* ballObject = m_Ball.get();
    // Written every frame while READY, so the object follows a shot position that changes during
    // the wait.
    ballObject->transform()->setPosition(ball.m_Shot_Pos);
    if (Rigidbody* body = m_BallRigidbody.get()) {
        Hold(*body);
    }
    Hide(m_BallMake);
    if (GameObject* mark = m_BallMake.get()) {
        // The hidden mark is moved along, so it is already at the ball's spot when it is next
        // shown.
        mark->transform()->setPosition(ballObject->transform()->position());
    }
    BallState_ReadyShot_MulliganKey();
    BallState_ReadyShot_MulliganEvent();
    // A retake may have changed whose ball is played.
    if (GolfDocment::gUser.UserData_GetPlayUser() != &user) {
        return;
    }
    if (ball.Event_GetReady()) {
        const auto mode = GolfDocment::gPlay.m_GameMode.load();
        // `m_ClubChoice` has to be read before it is cleared. Clearing it and the request right
        // after makes this block run once per request and not once per frame.
        m_FunUserReady.SetReady(mode, &hole, &user, ball.m_ClubChoice);
        ball.m_ClubChoice = false;
        ball.Event_SetReady(false);
        // Placed again because the preparation above may have set a new shot position; without
        // this the object would lag one frame behind.
        ballObject->transform()->setPosition(ball.m_Shot_Pos);
        if (TrailRenderer* trail = m_BallTrail.get()) {
            trail->setEnabled(true);
            trail->setTime(kTrailTime);
            trail->setMinVertexDistance(kTrailVertexStep);
        }
        if (ConstantForce* force = BallForce()) {
            // Both the world and the local force are cleared, so nothing left from the last shot
            // pushes the ball.
            force->setForce(Vector3::zero());
            force->setRelativeForce(Vector3::zero());
        }
        // Putting practice plays on a different terrain object, so its collider is looked up under
        // another path.
        const char* path = mode == _GAME_MODE::PUTTING_PRACTICE ? kTerrainPlatePath : kTerrainPath;
        if (GameObject* terrain = GameObject::Find(path)) {
            if (auto* collider = terrain->GetComponent<MeshCollider>()) {
                // The handle is kept so that later `SetMaterial` calls reach the same terrain. If
                // no terrain or mesh collider is found, it keeps its previous value.
                m_PhysicMaterial = Handle<PhysicMaterial>(collider->material().get());
                SetMaterial(ReadySurface(ball.m_Shot_Area, ball.ClubType_Putter()));
            }
        }
        GolfDocment::gObjectMgr.m_TerrainSide_Event = true;
        // Comes after `SetReady`, so the ratio is asked of the prepared shot and the lie it was
        // given.
        ball.m_ShotAreaRatio = m_FunUserReady.ShotAreaRatio(ball.m_Shot_Area);
    }
    BallState_ReadyShot(hole, user);
}

void GolfProcessorBall::SetMaterial(const Surface& s) {
    PhysicMaterial* material = m_PhysicMaterial.get();
    // Without a terrain material the friction change is dropped and play goes on.
    if (material == nullptr) {
        return;
    }
    material->setDynamicFriction(s.m_Dynamic);
    material->setStaticFriction(s.m_Static);
    material->setBounciness(s.m_Bounce);
}

GolfProcessorBall::Surface GolfProcessorBall::ReadySurface(int lie, bool putter) {
    // Green and apron ignore the club. For a putter the two friction values rise in steps: 0.11
    // and 0.2 on the green, double that on the apron, triple elsewhere.
    if (lie == static_cast<int>(_GOLF_AREA::GREEN)) {
        return {0.11f, 0.2f, 0.1f};
    }
    if (lie == static_cast<int>(_GOLF_AREA::APRON)) {
        return {0.22f, 0.4f, 0.1f};
    }
    return putter ? Surface{0.33f, 0.6f, 0.1f} : Surface{3.0f, 1.0f, 0.15f};
}

std::optional<GolfProcessorBall::Surface> GolfProcessorBall::MoveSurface(int area, bool putter,
                                                                         bool runApproach,
                                                                         bool towardCup) {
    switch (static_cast<_GOLF_AREA>(area)) {
        case _GOLF_AREA::GREEN:
            // The putter gets the same values as in `ReadySurface`, so friction does not jump when
            // a putt on the green starts to roll. `runApproach` matters only for other clubs on
            // the green, where it halves the friction from 0.6 to 0.3.
            if (putter) {
                return Surface{0.11f, 0.2f, 0.1f};
            }
            return runApproach ? Surface{0.3f, 0.3f, 0.15f} : Surface{0.6f, 0.6f, 0.1f};
        case _GOLF_AREA::FAIR:
        case _GOLF_AREA::ROUGH:
            if (putter) {
                // `towardCup` counts only for a putter on fairway or rough. There it keeps the
                // light values used before the shot; otherwise the first friction value rises from
                // 0.33 to 2.0.
                return towardCup ? Surface{0.33f, 0.6f, 0.1f} : Surface{2.0f, 1.0f, 0.15f};
            }
            return Surface{3.0f, 3.0f, 0.15f};
        case _GOLF_AREA::BUNKER1:
        case _GOLF_AREA::BUNKER2:
        case _GOLF_AREA::OB_BUNKER:
        case _GOLF_AREA::OB_HAZARD:
            return Surface{10.0f, 10.0f, 0.01f};
        case _GOLF_AREA::ROAD:
            return Surface{0.2f, 0.2f, 0.5f};
        case _GOLF_AREA::APRON:
            return putter ? Surface{0.22f, 0.4f, 0.1f} : Surface{0.7f, 0.7f, 0.1f};
        case _GOLF_AREA::OB:
        case _GOLF_AREA::OB_OUT:
            return Surface{4.0f, 4.0f, 0.15f};
        case _GOLF_AREA::OB_ROAD:
        case _GOLF_AREA::OB_STONE:
            return Surface{0.2f, 0.2f, 0.4f};
        case _GOLF_AREA::OB_WATER:
            return Surface{0.0f, 0.0f, 0.0f};
        default:
            // No value means the area has no surface of its own here, as with `WATER`. That
            // differs from `OB_WATER`, which returns a real surface of zeros, so callers must test
            // the result before using it.
            return std::nullopt;
    }
}

Camera* GolfProcessorBall::PlayCamera() {
    if (!m_Camera.exists()) {
        // Looked up again only when the stored camera is gone, for example after a scene change.
        // The result is still null if no main camera is registered.
        m_Camera = GolfDocment::gObjectMgr.m_CamMain;
    }
    return m_Camera.get();
}

ConstantForce* GolfProcessorBall::BallForce() const {
    const GameObject* ball = m_Ball.get();
    return ball != nullptr ? ball->GetComponent<ConstantForce>() : nullptr;
}
