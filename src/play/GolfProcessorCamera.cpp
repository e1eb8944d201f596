/*
 * Moves the play camera once a frame. Update measures a capped real-time step, and in PLAY mode
 * ViewStatePlay picks a handler from the ball state: READY runs the hole intro or the aiming turn,
 * MOVE runs the putt follow or the chase, and STOP clears the counters. Aiming works both ways,
 * since the camera gives the shot direction and a turn of the camera rewrites the ball's target.
 * The putt follow is a state machine kept in the shared m_Cam_State, which READY frames set back
 * to its delay step, so a putt has to pass through READY to begin with the delay.
 */
#include "play/GolfProcessorCamera.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/GolfBallState.h"
#include "model/GolfCamState.h"
#include "model/GolfClub.h"
#include "model/GolfCompile.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "play/GolfArea.h"
#include "services/GolfUtil.h"

using _GolfLib::_GOLF_CAM_STATE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfArea;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;

namespace {

constexpr int kPutter = static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER);
constexpr Color kIntroFogColor{0.38039216f, 0.5862745f, 0.62352943f, 1.0f};
constexpr float kIntroFogStart = 15.0f;  // m
constexpr float kIntroFogNear = 100.0f;  // m, fog end during the descent

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

float Clamp01(float k) {
    return std::clamp(k, 0.0f, 1.0f);
}

// Does not limit k, so callers clamp it wherever a long frame could push it past 1 and overshoot
// b.
Vector3 Toward(const Vector3& a, const Vector3& b, float k) {
    return a + (b - a) * k;
}

float GroundDistance(const Vector3& a, const Vector3& b) {
    return Flat(a - b).magnitude();
}

// A zero direction gives LookAt no point to aim at, so the rotation is then left as it was.
void Face(Transform* t, const Vector3& forward) {
    if (forward.sqrMagnitude() > 0.0f) {
        t->LookAt(t->position() + forward);
    }
}

// Folds both ways a ray can fail, no result and a result with m_Return false, into one empty
// value.
std::optional<Vector3> Ground(const _GolfFunction::GolfFunction_Terrain& terrain,
                              const Vector3& p) {
    const std::optional<GolfArea> hit = terrain.RayPos_Ground(p);
    if (!hit.has_value() || !hit->m_Return) {
        return std::nullopt;
    }
    return hit->m_Pos;
}

int CamState() {
    return GolfDocment::gObjectMgr.m_Cam_State;
}

void SetCamState(_GOLF_CAM_STATE s) {
    GolfDocment::gObjectMgr.m_Cam_State = static_cast<int>(s);
}

}  // namespace

void GolfProcessorCamera::Awake() {
    Camera* camera = GetComponent<Camera>();
    m_Camera = camera;
    GolfDocment::gObjectMgr.m_CamObject = gameObject();
    GolfDocment::gObjectMgr.m_CamMain = camera;
    m_TimePrev = Time::realtimeSinceStartup();
    // Both times start equal, so the first Update measures from here and not from zero.
    m_TimeNext = m_TimePrev;
    m_TimeMove = 0.0f;
}

void GolfProcessorCamera::Start() {
    // The overlay is handed over by the scene after creation, so it is hidden here.
    if (GolfDocment::gCompile.m_Compile_Version == _GolfLib::_COMPILE_VERSION::FORMAL) {
        if (GameObject* fps = m_ShowFPS.get()) {
            fps->SetActive(false);
        }
    }
}

void GolfProcessorCamera::Update() {
    // The handlers below use m_Camera without a check of their own and rely on this one.
    if (!m_Camera.exists()) {
        return;
    }
    // The old reading has to be moved over before the clock is read again, or the step would
    // always be zero. A 1.2 s stall then counts as 0.3 s.
    m_TimePrev = m_TimeNext;
    m_TimeNext = Time::realtimeSinceStartup();
    m_TimeMove = std::min(m_TimeNext - m_TimePrev, kTimeMoveMax);
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _VIEW_MODE::SELECT:
        case _VIEW_MODE::SETUP:
            m_TimeCount1 = 0.0f;
            m_TimeCount2 = 0.0f;
            break;
        case _VIEW_MODE::PLAY:
            ViewStatePlay(m_TimeMove);
            break;
        default:
            break;
    }
}

void GolfProcessorCamera::ViewStatePlay(float t) {
    GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // The handlers take references, so a frame without a selected hole or a playing user ends
    // here.
    if (hole == nullptr || user == nullptr) {
        return;
    }
    GolfBall& ball = user->GetBallData();
    switch (static_cast<_GolfLib::_BALL_STATE>(ball.GetState())) {
        case _GolfLib::_BALL_STATE::STOP:
            m_TimeCount1 = 0.0f;
            m_TimeCount2 = 0.0f;
            break;
        case _GolfLib::_BALL_STATE::MOVE:
            if (ball.GetClub() == kPutter) {
                BallMove_Putter(*hole, *user, ball, t);
            } else {
                BallMove_Driver(*hole, *user, ball);
            }
            break;
        case _GolfLib::_BALL_STATE::READY:
            BallReady(*hole, *user, ball, t);
            break;
        default:
            break;
    }
}

void GolfProcessorCamera::BallReady(GolfHole& hole, GolfUser& user, GolfBall& ball, float t) {
    if (GolfDocment::gObjectMgr.m_Cam_IntroUse) {
        BallReady_IntroYes(hole, user, ball, t);
    } else {
        BallReady_IntroNo(hole, user, ball, t);
    }
    // Runs on each READY frame, after the intro as well as after aiming, so the next putt starts
    // with a full delay.
    m_TimeCount1 = 0.0f;
    m_TimeCount2 = 0.0f;
    SetCamState(_GOLF_CAM_STATE::STEP1_DELAY);
}

void GolfProcessorCamera::BallReady_IntroNo(GolfHole& hole, GolfUser& user, GolfBall& ball, float) {
    Transform* cam = m_Camera->transform();
    // Taken before this frame's turn, so a turn made below reaches TeeShot_SetDir on the next
    // READY frame.
    ball.TeeShot_SetDir(Flat(cam->forward()).normalized());
    const float step = Input::GetKey(KeyCode::LeftShift) ? kRotStepFine : kRotStep;
    float angle = 0.0f;
    // Left wins when both arrows are held. The step is per frame and not scaled by time: at 60
    // frames a second it turns 60 degrees in a second, or 6 with shift.
    if (Input::GetKey(KeyCode::LeftArrow)) {
        angle = -step;
    } else if (Input::GetKey(KeyCode::RightArrow)) {
        angle = step;
    }
    // A turn requested through the shared record replaces the arrow keys for this frame. It is
    // zeroed once taken, so that it turns the camera once and not on every frame.
    float& request = GolfDocment::m_SenData.m_Cam_KeyRot;
    if (request != 0.0f) {
        angle = request;
        request = 0.0f;
    }
    if (angle != 0.0f) {
        // The turn goes first because the spark step places its ball along the m_Taget_Dir that
        // the turn writes.
        BallReady_CameraRotion(hole, user, ball, angle);
        BallReady_CameraRotionSpark(hole, user, ball, angle);
    }
    m_Ball_PosTop = ball.m_Move_Pos;
    m_Camera_HoleCupDist = GroundDistance(ball.m_Move_Pos, cam->position());
}

void GolfProcessorCamera::BallReady_CameraRotion(GolfHole&, GolfUser&, GolfBall& ball,
                                                 float angle) {
    Transform* cam = m_Camera->transform();
    const Vector3 p = ball.m_Move_Pos;
    const Vector3 keptPos = cam->position();
    const Quaternion keptRot = cam->rotation();
    // RotateAround changes both position and rotation, so a refused turn has to put both back. The
    // ball's target is not touched until the turn is accepted.
    const auto undo = [&] {
        cam->setPosition(keptPos);
        cam->setRotation(keptRot);
    };
    cam->RotateAround(p, Vector3::up(), angle);
    const std::optional<Vector3> h = Ground(m_Terrain, cam->position());
    if (!h.has_value()) {
        undo();
        return;
    }
    const _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    // Measured from the higher of the ground and the ball, so the camera does not sink when it
    // swings out over lower ground.
    const float y = objects.m_Cam_Height1 + std::max(h->y, p.y);
    // Refuses a turn that would climb too far. If both heights were 1.5 m, ground 0.4 m above the
    // ball gives a rise of 1.9 m, within the limit of 2.0 m, while ground 0.6 m above gives 2.1 m
    // and is undone.
    if (y - p.y > objects.m_Cam_Height2 + kRiseMax) {
        undo();
        return;
    }
    cam->setPosition({h->x, y, h->z});
    // Uses the camera's final position, so this has to follow setPosition. The target lies
    // m_ClubDist along that line, on the ground if the ray finds any and otherwise at the ball's
    // height.
    ball.m_Taget_Dir = Flat(p - cam->position()).normalized();
    const Vector3 aim = p + ball.m_Taget_Dir * ball.m_ClubDist;
    const std::optional<Vector3> ground = Ground(m_Terrain, aim);
    ball.m_Taget_Pos = ground.has_value() ? *ground : Vector3{aim.x, p.y, aim.z};
}

void GolfProcessorCamera::BallReady_CameraRotionSpark(GolfHole&, GolfUser& user, GolfBall& ball,
                                                      float) {
    const int n = user.m_GateBall_SparkNum;
    if (!user.m_GateBall_SparkUse || n == -1) {
        return;
    }
    GolfUser* touched = GolfDocment::gUser.UserData_GetSlot(n);
    // This check has to stay ahead of the lines that use n as an index into the mesh and position
    // arrays.
    if (touched == nullptr) {
        return;
    }
    const Vector3 q = ball.m_Shot_Pos + Flat(ball.m_Taget_Dir).normalized() * kSparkGap;
    // The sparked ball's place is held in four spots: two positions in its record, its mesh and
    // m_GateBall_PrevPos. They are written together so that they agree.
    touched->GetBallData().m_Shot_Pos = q;
    touched->GetBallData().m_Move_Pos = q;
    if (GameObject* mesh = GolfDocment::gObjectMgr.m_GateBall_BallMesh[n].get()) {
        mesh->transform()->setPosition(q);
    }
    GolfDocment::gPlay.m_GateBall_PrevPos[n] = q;
}

void GolfProcessorCamera::BallReady_IntroYes(GolfHole&, GolfUser&, GolfBall& ball, float t) {
    _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    Transform* cam = m_Camera->transform();
    const Vector3 p = ball.m_Move_Pos;
    const Vector3 r = objects.m_Cam_IntroPos;
    const Vector3 l = objects.m_Cam_IntroLook;
    // The flight starts far behind the intro position, on the line from the ball. With the ball at
    // the origin and r at (0, 2, -5), s0 is (0, 22, -55).
    const Vector3 s0 = r + Flat(r - p) * 10.0f + Vector3{0.0f, 20.0f, 0.0f};
    const Vector3 ballLook = p + Vector3{0.0f, 1.5f, 0.0f};
    // Holds the camera at the start while the loading popup is up. The intro clock is not
    // advanced, so no part of the flight is lost.
    if (GolfDocment::gViewDlg.m_Pop_Loading2) {
        cam->setPosition(s0);
        cam->LookAt(ballLook);
        return;
    }
    objects.m_Cam_IntroTimes += t;
    const float time = objects.m_Cam_IntroTimes;
    switch (objects.m_Cam_IntroState) {
        case 0:
            if (time < kIntroStepTime) {
                const Vector3 path = Toward(s0, r, time / kIntroStepTime);
                // The camera trails the moving path point instead of sitting on it. A step of 0.3
                // s would give a share of 1.5, which the clamp cuts to 1.
                cam->setPosition(Toward(cam->position(), path, Clamp01(5.0f * t)));
                cam->LookAt(ballLook);
            } else {
                objects.m_Cam_IntroState = 1;
                // The clock restarts because state 1 counts its own time from zero.
                objects.m_Cam_IntroTimes = 0.0f;
            }
            RenderSettings::setFog(true);
            RenderSettings::setFogMode(FogMode::Linear);
            RenderSettings::setFogColor(kIntroFogColor);
            RenderSettings::setFogStartDistance(kIntroFogStart);
            RenderSettings::setFogEndDistance(kIntroFogNear);
            break;
        case 1:
            if (time < kIntroStepTime) {
                cam->setPosition(Toward(cam->position(), r, Clamp01(4.0f * t)));
                cam->LookAt(l);
                // Opens the fog evenly over the step: 100 m at the start, 300 m at 1.5 s, 500 m at
                // the end.
                RenderSettings::setFogEndDistance(
                    time * (kIntroFogEnd - kIntroFogNear) / kIntroStepTime + kIntroFogNear);
            } else {
                // Clearing the flag sends the next READY frame to aiming. State and clock go back
                // to zero for the next intro, and the camera is set exactly on r because easing
                // only comes close to it.
                objects.m_Cam_IntroUse = false;
                objects.m_Cam_IntroState = 0;
                objects.m_Cam_IntroTimes = 0.0f;
                cam->setPosition(r);
                cam->LookAt(l);
                RenderSettings::setFogEndDistance(kIntroFogEnd);
            }
            break;
        default:
            break;
    }
}

// Runs one step per frame, so a new state takes effect on the next call. The first two steps move
// on by themselves; the others hold until m_Cam_State is changed from outside this switch.
void GolfProcessorCamera::BallMove_Putter(GolfHole& hole, GolfUser& user, GolfBall& ball, float t) {
    switch (static_cast<_GOLF_CAM_STATE>(CamState())) {
        case _GOLF_CAM_STATE::STEP1_DELAY:
            m_TimeCount1 += t;
            if (m_TimeCount1 >= kPuttDelay) {
                SetCamState(_GOLF_CAM_STATE::STEP2_MOVE_BALL);
            }
            break;
        case _GOLF_CAM_STATE::STEP2_MOVE_BALL:
            BallMove_Putter_Step2_MoveBall(hole, user, ball, t);
            break;
        case _GOLF_CAM_STATE::STEP3_MOVE_BALL:
            BallMove_Putter_Step3_MoveBall(hole, user, ball, t);
            break;
        case _GOLF_CAM_STATE::STEP3_MOVE_HOLE:
            BallMove_Putter_Step3_MoveHole(hole, user, ball, t);
            break;
        case _GOLF_CAM_STATE::STEP3_STOP_BALL:
            BallMove_Putter_Step3_StopBall(hole, user, ball, t);
            break;
        default:
            break;
    }
}

void GolfProcessorCamera::BallMove_Putter_Step2_MoveBall(GolfHole& hole, GolfUser&, GolfBall& ball,
                                                         float t) {
    LevelFollow(ball, t);
    // Goes one way: a ball that rolls back out past the limit does not return to this step. The
    // follow itself is the same in both steps.
    if (GroundDistance(hole.m_HoleCup_Average, ball.m_Move_Pos) < kPuttNearCup) {
        SetCamState(_GOLF_CAM_STATE::STEP3_MOVE_BALL);
    }
}

void GolfProcessorCamera::BallMove_Putter_Step3_MoveBall(GolfHole&, GolfUser&, GolfBall& ball,
                                                         float t) {
    LevelFollow(ball, t);
}

void GolfProcessorCamera::BallMove_Putter_Step3_MoveHole(GolfHole& hole, GolfUser&, GolfBall& ball,
                                                         float t) {
    Transform* cam = m_Camera->transform();
    const Vector3 cup = hole.m_HoleCup_Average;
    // The distance grows with the ball's distance from the cup: 4 m gives about 8.9 m. Below
    // roughly 1.57 m the floor of 3.5 m applies.
    const float r = std::max(2.236f * GroundDistance(cup, ball.m_Move_Pos), 3.5f);
    // Backs off from the cup along the current view direction, so the cup drifts to the centre of
    // the view without any turn.
    cam->setPosition(Toward(cam->position(), cup - cam->forward() * r, Clamp01(kPuttRate * t)));
}

void GolfProcessorCamera::BallMove_Putter_Step3_StopBall(GolfHole&, GolfUser&, GolfBall& ball,
                                                         float t) {
    Transform* cam = m_Camera->transform();
    const Vector3 toBall = (ball.m_Move_Pos - cam->position()).normalized();
    // Turns only; the camera stays where it is. The blend need not have unit length, since Face
    // uses just its direction.
    Face(cam, Toward(cam->forward(), toBall, Clamp01(kPuttRate * t)));
}

void GolfProcessorCamera::LevelFollow(const GolfBall& ball, float t) {
    Transform* cam = m_Camera->transform();
    const Vector3 p = ball.m_Move_Pos;
    const Vector3 c = cam->position();
    // Both directions are taken before the move. Flattening them drops any pitch, which keeps the
    // view level.
    const Vector3 fh = Flat(cam->forward()).normalized();
    const Vector3 dh = Flat(p - c).normalized();
    cam->setPosition(CamMove_Parallel(c, p, kPuttRate * t, kPuttFollow));
    Face(cam, Toward(fh, dh, Clamp01(kPuttRate * t)).normalized());
}

Vector3 GolfProcessorCamera::CamMove_Parallel(const Vector3& cam, const Vector3& ball, float k,
                                              float d) {
    const float l = GroundDistance(cam, ball);
    // A ball closer than d leaves the camera still, so it never backs away. With the ball 10 m
    // off, d 3.7 and k 0.014, the camera moves 0.014 of 6.3 m, about 0.09 m.
    if (l < d) {
        return cam;
    }
    const Vector3 target = cam + Flat(ball - cam).normalized() * (l - d);
    return Toward(cam, target, Clamp01(k));
}

void GolfProcessorCamera::BallMove_Driver(GolfHole&, GolfUser&, GolfBall& ball) {
    // The chase runs on the engine's frame time, not on the capped step the other handlers
    // receive.
    const float dt = Time::deltaTime();
    // Called before the delay test, so it also runs on the frames that return early.
    ball.Shot_AddTime(dt);
    const bool putter = ball.GetClub() == kPutter;
    const float delay = putter ? 0.6f : 0.2f;
    const float speed = putter ? 0.7f : 0.8f;
    if (!(ball.m_Shot_Time > delay)) {
        return;
    }
    Transform* cam = m_Camera->transform();
    const Vector3 p = ball.m_Move_Pos;
    const Vector3 c = cam->position();
    const Vector3 f = cam->forward();
    Vector3 next = _GolfLib::GolfUtil::Target_Move(c, p + Vector3{0.0f, 1.0f, 0.0f}, speed * dt,
                                                   kChaseDistance);
    if (m_Camera->velocity().y > 0.0f && !putter) {
        next.y += 0.01f;
    }
    cam->setPosition(next);
    // The offset to the ball is not normalized, so a distant ball turns the view faster. With a
    // share of 0.016, a ball 20 m away weighs 0.32 against 0.98 for the old direction, and one 5 m
    // away only 0.08.
    Face(cam, (f + ((p - c) - f) * Clamp01(speed * dt)).normalized());
    // The ground ray is cast on every third chase frame. The count is not reset between shots.
    if (++m_Terrain_CheckCount < 3) {
        return;
    }
    m_Terrain_CheckCount = 0;
    const std::optional<Vector3> hit = Ground(m_Terrain, next);
    if (!hit.has_value()) {
        return;
    }
    const float gap = std::fabs(hit->y - next.y);
    // Near the ground the camera is set 1 m above it at once; with a gap of 1 to 2 m it eases
    // towards 2 m above. For a camera at 10.0, ground at 9.4 puts it at 10.4, while ground at 8.5
    // draws it slowly towards 10.5. A larger gap leaves the chase position alone.
    if (gap < 1.0f) {
        cam->setPosition({hit->x, hit->y + 1.0f, hit->z});
    } else if (gap < 2.0f) {
        cam->setPosition(Toward(next, {hit->x, hit->y + 2.0f, hit->z}, Clamp01(0.5f * dt)));
    }
}
