/*
 * Finds the ground point the shot aims at and shows a bobbing marker there. Update advances the
 * bob and branches by view mode; in play, Terrain_GetPos first refreshes m_Mesh_ShowPos and the
 * count of READY frames, and the game mode's method then picks size and lift and calls Show. The
 * mode methods rely on that order. When the ball is not READY, or the view is starting or loading,
 * position and count are reset and the mesh is parked.
 */
#include "play/GolfProcessorTagetStick.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "play/GolfArea.h"
#include "play/GolfAreaCode.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;

namespace {

float GroundDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool Ready(const GolfBall& ball) {
    return ball.GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY);
}

}  // namespace

void GolfProcessorTagetStick::Start() {
    // Shares the mesh handle through gObjectMgr, where other code can reach the marker.
    GolfDocment::gObjectMgr.m_TagetStick = m_TagetMesh;
}

void GolfProcessorTagetStick::Update() {
    // m_AniMove swings between 0 and kAniMax, with m_AniDir as its sign. Clamping at both ends
    // keeps a long frame from overshooting. It runs in all view modes.
    m_AniMove += Time::deltaTime() * static_cast<float>(m_AniDir);
    if (m_AniMove > kAniMax) {
        m_AniMove = kAniMax;
        m_AniDir = -1;
    } else if (m_AniMove < 0.0f) {
        m_AniMove = 0.0f;
        m_AniDir = 1;
    }
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _VIEW_MODE::START:
            ViewStart();
            break;
        case _VIEW_MODE::SELECT:
            ViewSelect();
            break;
        case _VIEW_MODE::SETUP:
            ViewSetup();
            break;
        case _VIEW_MODE::PLAY:
            ViewPlay();
            break;
        default:
            break;
    }
}

void GolfProcessorTagetStick::ViewStart() {
    // Passing false leaves the mesh's active flag alone; the zero scale set by Park is what hides
    // it.
    ResetAndPark(false);
}

void GolfProcessorTagetStick::ViewPlay() {
    if (GolfDocment::gViewDlg.m_Pop_Loading) {
        ViewPlay_LoadingYes();
    } else {
        ViewPlay_LoadingNo();
    }
}

void GolfProcessorTagetStick::ViewPlay_LoadingYes() {
    ResetAndPark(true);
}

void GolfProcessorTagetStick::ViewPlay_LoadingNo() {
    const GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (hole == nullptr || user == nullptr) {
        ResetAndPark(true);
        return;
    }
    const GolfBall& ball = user->GetBallData();
    Terrain_GetPos(*hole, ball);
    switch (GolfDocment::gPlay.m_GameMode.load()) {
        case _GAME_MODE::GAME_LONG:
            GameLong();
            break;
        case _GAME_MODE::GATEBALL_PRACTICE1:
        case _GAME_MODE::GATEBALL_COURT1:
        case _GAME_MODE::GATEBALL_COURT2:
            GameGateBall();
            break;
        case _GAME_MODE::PUTTING_PRACTICE:
            Game_PutPractice(*hole, ball);
            break;
        default:
            GameStroke(*hole, ball);
            break;
    }
}

void GolfProcessorTagetStick::Terrain_GetPos(const GolfHole& hole, const GolfBall& ball) {
    // Returns before the READY test, so long mode has neither its position nor its count changed
    // here.
    if (GolfDocment::gPlay.m_GameMode.load() == _GAME_MODE::GAME_LONG) {
        return;
    }
    if (!Ready(ball)) {
        ResetAndPark(false);
        return;
    }
    // Counts updates in the current READY spell. The cap stops it growing without end, and the
    // mode methods wait until it reaches kShowAfter.
    m_Mesh_ShowCount = std::min(m_Mesh_ShowCount + 1, kShowCountMax);
    const Camera* camera = m_MainCam.get();
    if (camera == nullptr) {
        return;
    }
    const Vector3 f = camera->transform()->forward();
    const Vector3 forward = Vector3{f.x, 0.0f, f.z}.normalized();
    const Vector3 s = ball.m_Shot_Pos;
    const Vector3 cup = hole.m_HoleCup_Average;
    // The aim never goes farther than the cup: a 150 m club with the cup at 120 m gives 120 m, an
    // 80 m club gives 80 m.
    Vector3 p = s + forward * std::min(GroundDistance(cup, s), ball.m_ClubDist);
    // A small shift keeps the old point, which holds the marker steady and saves a ground query in
    // each such frame.
    if (GroundDistance(p, m_Mesh_ShowPos) <= kMoveMin) {
        return;
    }
    const std::optional<_GolfLib::GolfArea> ground = m_Terrain.RayPos_Ground(p);
    if (ground.has_value() && ground->m_Return) {
        p = ground->m_Pos;
    }
    // Close to the cup the cup's own height replaces the sampled ground. If no ground was found, p
    // still has the ball's height.
    m_Mesh_ShowPos = {p.x, GroundDistance(p, cup) < kCupNear ? cup.y : p.y, p.z};
}

void GolfProcessorTagetStick::GameStroke(const GolfHole& hole, const GolfBall& ball) {
    if (!Ready(ball) || m_Mesh_ShowCount < kShowAfter) {
        return;
    }
    const float dist = GroundDistance(hole.m_HoleCup_Average, ball.m_Shot_Pos);
    const int lie = ball.m_Shot_Area;
    if (lie == static_cast<int>(_GolfLib::_GOLF_AREA::GREEN) ||
        lie == static_cast<int>(_GolfLib::_GOLF_AREA::APRON)) {
        // On the green or apron the size has two steps: 0.2 at 8 m from the cup, 0.5 at 10 m or
        // more.
        Show(hole, dist < 10.0f ? 0.2f : 0.5f, 0.1f);
    } else {
        // Both grow with distance so a far marker stays visible: 150 m gives size 1.6 and lift
        // 3.1. The size reaches its cap at 290 m, the lift at 245 m.
        Show(hole, std::min(0.1f + 0.01f * dist, 3.0f), std::min(0.1f + 0.02f * dist, 5.0f));
    }
}

void GolfProcessorTagetStick::Game_PutPractice(const GolfHole& hole, const GolfBall& ball) {
    if (!Ready(ball) || m_Mesh_ShowCount < kShowAfter) {
        return;
    }
    const float dist = GroundDistance(hole.m_HoleCup_Average, ball.m_Shot_Pos);
    // Size grows without a cap, 0.3 at 10 m, and the marker has no lift.
    Show(hole, 0.2f + 0.01f * dist, 0.0f);
}

void GolfProcessorTagetStick::Show(const GolfHole& hole, float size, float lift) {
    GameObject* mesh = m_TagetMesh.get();
    if (mesh == nullptr) {
        return;
    }
    const Vector3 cup = hole.m_HoleCup_Average;
    const float d2 = GroundDistance(cup, m_Mesh_ShowPos);
    // An aim this close to the cup hides the marker. m_Mesh_ShowPos is kept, so the marker returns
    // as soon as the aim moves off the cup.
    if (d2 < kOnCup) {
        mesh->SetActive(false);
        Park();
        return;
    }
    const float base = d2 < kCupNear ? cup.y : m_Mesh_ShowPos.y;
    mesh->SetActive(true);
    // The bob only raises the marker, in proportion to its size: size 1.6 with m_AniMove at 0.5
    // adds 0.4 m.
    mesh->transform()->setPosition(
        {m_Mesh_ShowPos.x, base + lift + 0.5f * size * m_AniMove, m_Mesh_ShowPos.z});
    mesh->transform()->setLocalScale({size, size, size});
}

void GolfProcessorTagetStick::Reset() {
    m_Mesh_ShowPos = kParked;
    m_Mesh_ShowCount = 0;
    m_Mesh_Show = false;
}

void GolfProcessorTagetStick::Park() {
    if (GameObject* mesh = m_TagetMesh.get()) {
        mesh->transform()->setPosition(kParked);
        mesh->transform()->setLocalScale(Vector3::zero());
    }
}

// Clearing the count makes the marker wait through kShowAfter again before it reappears.
void GolfProcessorTagetStick::ResetAndPark(bool switchOff) {
    Reset();
    if (switchOff) {
        if (GameObject* mesh = m_TagetMesh.get()) {
            mesh->SetActive(false);
        }
    }
    Park();
}
