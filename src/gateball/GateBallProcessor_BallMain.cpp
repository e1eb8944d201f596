/*
 * Moves the gateball balls through a turn, one frame at a time. In the menu and setup views the
 * balls are hidden and frozen; in play, the state of the current player's ball chooses the step.
 * READY lays out the balls and waits for a shot, MOVE waits until they rest, and STOP checks the
 * result, finds the next player and sets that ball to READY. The arrays of meshes, marks, bodies
 * and materials share the slot number as index. Start must fill the bodies and materials first, as
 * the later steps skip balls without them.
 */
#include "gateball/GateBallProcessor_BallMain.h"

#include <chrono>
#include <cmath>
#include <string>

#include "gateball_ai/GateBallAI.h"
#include "model/GolfBallState.h"
#include "model/GolfBallStateMove.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfUserState.h"
#include "model/GolfUserStateEx.h"
#include "model/GolfViewMode.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/SleepService.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "play/GolfAreaCode.h"
#include "sensor/BT_ManagerScript.h"
#include "services/GameDebug.h"
#include "services/SoundManager.h"

using namespace _GolfLib;

namespace {

constexpr float kDirectionEpsilon = 0.00001f;  // m: shorter horizontal offsets have no direction
constexpr float kProbeHeight = 500.0f;         // m above a ball for the handover's ground probe
constexpr auto kSensorPause = std::chrono::milliseconds(20);

bool IsMode(int mode, _GAME_MODE a) {
    return mode == static_cast<int>(a);
}

// The court modes alone have the aiming board, the shot clock, the undo snapshot and the gate
// check after a shot.
bool IsCourtMode(int mode) {
    return IsMode(mode, _GAME_MODE::GATEBALL_COURT1) || IsMode(mode, _GAME_MODE::GATEBALL_COURT2);
}

bool IsGateBallMode(int mode) {
    return IsCourtMode(mode) || IsMode(mode, _GAME_MODE::GATEBALL_PRACTICE1);
}

std::string ModeName(int mode) {
    switch (mode) {
        case static_cast<int>(_GAME_MODE::GATEBALL_PRACTICE1):
            return "GATEBALL_PRACTICE1";
        case static_cast<int>(_GAME_MODE::GATEBALL_COURT1):
            return "GATEBALL_COURT1";
        case static_cast<int>(_GAME_MODE::GATEBALL_COURT2):
            return "GATEBALL_COURT2";
        default:
            return std::to_string(mode);
    }
}

// v turned about the vertical axis by `degrees`: positive angles turn +z toward +x.
Vector3 TurnY(const Vector3& v, float degrees) {
    // The height is dropped, so the result is always level: (0, 5, 1) turned by 90 degrees gives
    // about (1, 0, 0).
    const float a = degrees * Mathf::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c + v.z * s, 0.0f, -v.x * s + v.z * c};
}

// The horizontal unit vector from `from` to `to`; zero when they stand (almost) on one spot.
Vector3 GroundDirection(const Vector3& from, const Vector3& to) {
    // Height differences do not count: from (0, 1, 0) to (3, 9, 4) the length is 5 and the result
    // (0.6, 0, 0.8). Callers compare the result with zero to learn that there is no direction.
    const Vector3 d = {to.x - from.x, 0.0f, to.z - from.z};
    const float length = d.magnitude();
    return length > kDirectionEpsilon ? d * (1.0f / length) : Vector3::zero();
}

// Takes a body out of the simulation: a kinematic body without gravity is moved neither by forces
// nor by collisions, so the balls stay where they stopped.
void Hold(Rigidbody& body) {
    body.setUseGravity(false);
    body.setIsKinematic(true);
    body.setVelocity(Vector3::zero());
    body.WakeUp();
}

// Undoes Hold and starts the ball from rest. Waking it matters because a sleeping body is not
// simulated until something disturbs it.
void Release(Rigidbody& body) {
    body.setUseGravity(true);
    body.setIsKinematic(false);
    body.setVelocity(Vector3::zero());
    body.WakeUp();
}

// Static and dynamic friction get the same value, so a ball meets the same friction when it starts
// as when it slides.
void SetSurface(PhysicMaterial& material, float friction, float bounce) {
    material.setDynamicFriction(friction);
    material.setStaticFriction(friction);
    material.setBounciness(bounce);
}

}  // namespace

template <class Fn>
void GateBallProcessor_BallMain::ForOthers(const GolfUser& user, Fn&& fn) {
    // Visits the slots that take part in the game except the given player's own, which the layout
    // methods show themselves before calling this. The callback can rely on the slot having a
    // user.
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        const GolfUser* u = GolfDocment::gUser.UserData_GetSlot(slot);
        // Slots outside the game stay hidden from the ready-up's first pass on.
        if (slot != user.GetSlot() && u != nullptr && u->m_Enable_Play) {
            fn(slot, *u);
        }
    }
}

// Finds the physics parts of each ball once and publishes them in the object manager under the
// same slot number. A missing mesh, body or material leaves its handle without an object, which
// the later steps test for.
void GateBallProcessor_BallMain::Ball_Register() {
    GolfObjectMgr& mgr = GolfDocment::gObjectMgr;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (GameObject* mesh = m_BallMesh[s].get(); mesh != nullptr) {
            m_BallBody[s] = mesh->GetComponent<Rigidbody>();
            if (auto* sphere = mesh->GetComponent<SphereCollider>(); sphere != nullptr) {
                m_BallMaterial[s] = sphere->material().get();
            }
        }
        mgr.m_GateBall_BallMesh[s] = m_BallMesh[s];
        mgr.m_GateBall_BallMark[s] = m_BallMark[s];
        mgr.m_GateBall_BallBody[s] = m_BallBody[s];
        mgr.m_GateBall_BallMaterial[s] = m_BallMaterial[s];
    }
}

void GateBallProcessor_BallMain::Start() {
    Ball_Register();
}

void GateBallProcessor_BallMain::Update() {
    // The mode is read once per frame, so a change made meanwhile takes effect with the next
    // frame.
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _VIEW_MODE::SELECT:
            ViewState_Select();
            break;
        case _VIEW_MODE::SETUP:
            ViewState_Setup();
            break;
        case _VIEW_MODE::PLAY:
            ViewState_Play();
            break;
        default:
            break;
    }
}

void GateBallProcessor_BallMain::ViewState_Select() {
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // The marks go too: they live on the persistent root and would stay on the menus.
        Hide(slot);
        // The bodies stay out of the simulation from here until BallState_ReadyGate releases them
        // for a turn.
        if (Rigidbody* body = m_BallBody[s].get(); body != nullptr) {
            body->setIsKinematic(true);
            body->setUseGravity(false);
        }
    }
}

void GateBallProcessor_BallMain::ViewState_Setup() {
    ViewState_Select();
}

void GateBallProcessor_BallMain::ViewState_Play() {
    const int mode = GolfDocment::gPlay.GetGameMode();
    // Other game modes leave the balls to themselves, even in the play view.
    if (!IsGateBallMode(mode)) {
        return;
    }
    const GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (hole == nullptr || user == nullptr) {
        return;
    }
    GolfBall& ball = user->GetBallData();
    // A ball in state NO matches no case, so a finished turn stays idle until a ball is set to
    // READY.
    switch (static_cast<_BALL_STATE>(ball.GetState())) {
        case _BALL_STATE::READY:
            BallState_Ready(*hole, *user, ball);
            break;
        case _BALL_STATE::MOVE:
            BallState_Move(*user, ball);
            break;
        case _BALL_STATE::STOP:
            BallState_Stop(*hole, *user, ball);
            break;
        default:
            break;
    }
}

void GateBallProcessor_BallMain::BallState_Ready(const GolfHole& hole, GolfUser& user,
                                                 GolfBall& ball) {
    // While this popup is open nothing is prepared; the ready event stays raised and is handled
    // once it closes.
    if (GolfDocment::gViewDlg.m_Pop_Loading2) {
        return;
    }
    // An undo comes first because it raises the ready event of the restored player's ball, which
    // the test below looks at.
    BallState_ReadyShot_MulliganLoad2();
    const int mode = GolfDocment::gPlay.GetGameMode();
    // The event lets the costly setup run once per turn. It is cleared inside, so the following
    // frames only wait for a shot, the clock or the computer.
    if (ball.Event_GetReady()) {
        m_UserReady.SetReady(static_cast<_GAME_MODE>(mode), &hole, &user, ball.m_ClubChoice);
        ball.m_ClubChoice = false;
        ball.Event_SetReady(false);
        if (GameObject* mesh = m_BallMesh[static_cast<std::size_t>(user.GetSlot())].get()) {
            mesh->transform()->setPosition(ball.m_Shot_Pos);
            mesh->SetActive(true);
        }
        if (IsCourtMode(mode)) {
            // Loaded additively, so the court scene stays open beneath the board.
            SceneManager::LoadScene(kBoardScene, LoadSceneMode::Additive);
        }
        const char* terrainPath =
            IsMode(mode, _GAME_MODE::PUTTING_PRACTICE) ? kTerrainPlatePath : kTerrainPath;
        if (GameObject* terrain = GameObject::Find(terrainPath); terrain != nullptr) {
            auto* mesh = terrain->GetComponent<MeshCollider>();
            if (mesh != nullptr && mesh->sharedMaterial() != nullptr) {
                SetSurface(*mesh->material(), kTerrainFriction, kTerrainBounce);
            }
        }
        ball.m_ShotAreaRatio = m_UserReady.ShotAreaRatio(ball.m_Shot_Area);
        BallState_ReadyGate(hole, user);
        // Remembers the playing time at the start of the turn. BallState_ReadyShot_MulliganSave2
        // later moves it into the snapshot, so an undo also gives back the time spent aiming.
        GolfDocment::gPlay.m_MulliganData2.m_GameTime2 =
            GolfDocment::gPlay.m_GateBall_TimeGameCount;
        // The computer plans only after BallState_ReadyGate has put the balls in place for this
        // turn.
        if (user.m_AI_State) {
            GateBallAI::SetPlay(hole, user);
        }
    }
    // The shot is tried before the clock, so one that is waiting in the frame where the limit runs
    // out is still taken. The computer comes last, so the shot it publishes is picked up on the
    // next frame.
    BallState_ReadyShot(hole, user, ball);
    BallState_ReadyTimes(user, ball);
    BallState_ReadyAI(user, ball);
}

void GateBallProcessor_BallMain::BallState_ReadyShot_MulliganLoad2() {
    GolfPlay& play = GolfDocment::gPlay;
    if (!play.m_MulliganEvent) {
        return;
    }
    // Cleared before the checks, so a request without a usable snapshot is dropped and not tried
    // again every frame.
    play.m_MulliganEvent = false;
    GolfMulligan2& snap = play.m_MulliganData2;
    GolfUser* saved = GolfDocment::gUser.UserData_GetSlot(snap.m_UserSlot);
    if (saved == nullptr || !snap.m_FileSave) {
        return;
    }
    play.m_GateBall_Result.Clear();
    play.m_GateBall_TimeGameCount = snap.m_GameTime1;
    play.m_GateBall_TeamSelect = snap.m_TeamSelect;
    play.m_GateBall_TeamSlot1 = snap.m_TeamSlot1;
    play.m_GateBall_TeamSlot2 = snap.m_TeamSlot2;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        GolfUser* u = GolfDocment::gUser.UserData_GetSlot(slot);
        if (u == nullptr) {
            continue;
        }
        snap.DataOut(slot, *u);
        // All slots are set to NO first and only the saved player is set back to PLAY and READY
        // below, so no second ball is left in a running state.
        u->SetState(static_cast<int>(_USER_STATE::NO));
        u->GetBallData().SetState(static_cast<int>(_BALL_STATE::NO));
    }
    GolfDocment::gUser.UserPlay_SetPrev(snap.m_UserSlot);
    GolfDocment::gUser.UserPlay_SetSlot(snap.m_UserSlot);
    saved->SetState(static_cast<int>(_USER_STATE::PLAY));
    GolfBall& ball = saved->GetBallData();
    ball.SetState(static_cast<int>(_BALL_STATE::READY));
    ball.SetStateMove(static_cast<int>(_BALL_STATE_MOVE::NO));
    // The shot record starts from the restored move position, the same source BallState_ReadyGate
    // uses when it lays out the turn.
    ball.Shot_SetData(static_cast<int>(_GOLF_AREA::NO), ball.m_Move_Pos, 0.0f);
    ball.Move_SetArea(static_cast<int>(_GOLF_AREA::NO));
    ball.Move_SetTime(0.0f);
    ball.Stop_Clear();
    ball.StopEvent_Clear();
    // Makes BallState_Ready run the full turn setup again, which moves the meshes to the restored
    // positions.
    ball.Event_SetReady(true);
    // The snapshot is used up, so a second undo needs another saved turn first.
    snap.m_FileSave = false;
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) {
        sound->Effect_Event(kEventClip);
    }
}

// Clears what the last turn left in every slot, puts each ball where it came to rest, and then
// picks the layout that decides which balls are shown, marked or hidden. The clearing must come
// first, as some layouts set flags that it resets.
void GateBallProcessor_BallMain::BallState_ReadyGate(const GolfHole& hole, GolfUser& user) {
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        GolfUser* u = GolfDocment::gUser.UserData_GetSlot(slot);
        if (u == nullptr) {
            continue;
        }
        const auto s = static_cast<std::size_t>(slot);
        if (PhysicMaterial* material = m_BallMaterial[s].get(); material != nullptr) {
            SetSurface(*material, kBallFriction, kBallBounce);
        }
        GolfBall& b = u->GetBallData();
        b.Move_SetArea(static_cast<int>(_GOLF_AREA::NO));
        b.Move_SetTime(0.0f);
        u->m_GateBall_TimeOver = false;
        u->m_GateBall_TimeCount = 0.0f;
        u->m_GateBall_StartGatePass1 = false;
        u->m_GateBall_MoveEvent = false;
        u->m_GateBall_MoveNullity = false;
        u->m_GateBall_GatePass.fill(false);
        u->GateBall_GateDir_Clear();
        u->GateBall_CollBallList_Clear();
        // Only the flag of the last shot is cleared. m_GateBall_OutLine1 is kept, because the
        // choice of layout below depends on it.
        u->m_GateBall_OutLine2 = false;
        u->m_GateBall_SparkCheck = false;
        // The spot where the ball stopped becomes the start of the next shot; Show and Mark read
        // this position.
        b.m_Shot_Pos = b.m_Move_Pos;
        GameObject* mesh = m_BallMesh[s].get();
        GameObject* mark = m_BallMark[s].get();
        if (mesh != nullptr) {
            mesh->transform()->setPosition(b.m_Shot_Pos);
        }
        if (mark != nullptr) {
            mark->transform()->setPosition(b.m_Shot_Pos);
        }
        if (Rigidbody* body = m_BallBody[s].get(); body != nullptr) {
            Release(*body);
        }
        GolfDocment::gPlay.m_GateBall_PrevPos[s] = b.m_Shot_Pos;
        if (!u->m_Enable_Play || u->m_GateBall_Start || u->m_GateBall_Finish) {
            Hide(slot);
        }
    }
    // The order of the tests settles overlaps: a player with both m_GateBall_SparkUse and
    // m_GateBall_OutLine1 set gets the spark layout, and m_GateBall_Start comes before both.
    if (IsMode(GolfDocment::gPlay.GetGameMode(), _GAME_MODE::GATEBALL_PRACTICE1)) {
        BallState_ReadyGate_Practice1(hole, user);
    } else if (user.m_GateBall_Start) {
        BallState_ReadyGateStart(hole, user);
    } else if (user.m_GateBall_SparkUse) {
        BallState_ReadyGateSpark(hole, user);
    } else if (user.m_GateBall_OutLine1) {
        BallState_ReadyGateOutLine(hole, user);
    } else {
        BallState_ReadyGateInBall(hole, user);
    }
}

void GateBallProcessor_BallMain::BallState_ReadyGate_Practice1(const GolfHole& /*hole*/,
                                                               GolfUser& user) {
    // Practice is played with one ball, so all are hidden first and only the player's own is shown
    // again.
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        Hide(slot);
    }
    Show(user.GetSlot());
}

void GateBallProcessor_BallMain::BallState_ReadyGateStart(const GolfHole& hole, GolfUser& user) {
    Show(user.GetSlot());
    user.GateBall_Score_Clear();
    user.m_GateBall_MoveNullity = true;
    ForOthers(user, [&](int slot, const GolfUser& u) {
        if (u.m_GateBall_Start || u.m_GateBall_Finish) {
            // Others still to start or already finished are not on the court. Balls in the start
            // area or flagged out become marks: the mesh that carries the collider is switched
            // off, so the starting ball cannot strike them.
            Hide(slot);
        } else if (hole.GateBall_CheckStartDrop(u.GetBallData().m_Shot_Pos) ||
                   u.m_GateBall_OutLine1) {
            Mark(slot);
        } else {
            Show(slot);
        }
    });
}

void GateBallProcessor_BallMain::BallState_ReadyGateSpark(const GolfHole& /*hole*/,
                                                          GolfUser& user) {
    Show(user.GetSlot());
    ForOthers(user, [&](int slot, const GolfUser& u) {
        if (u.m_GateBall_Start || u.m_GateBall_Finish) {
            // The tests run from special to general: the chosen spark ball is matched before the
            // spark list, so it stays visible even when the list contains it.
            Hide(slot);
        } else if (slot == user.m_GateBall_SparkNum) {
            // Shown where it stands: the aiming board places it against the player's ball.
            if (GameObject* mesh = m_BallMesh[static_cast<std::size_t>(slot)].get()) {
                mesh->SetActive(true);
            }
            if (GameObject* mark = m_BallMark[static_cast<std::size_t>(slot)].get()) {
                mark->SetActive(false);
            }
        } else if (user.GateBall_SparkListCheck1(slot)) {
            Hide(slot);
        } else if (u.m_GateBall_OutLine1) {
            Mark(slot);
        } else {
            Show(slot);
        }
    });
}

void GateBallProcessor_BallMain::BallState_ReadyGateOutLine(const GolfHole& hole, GolfUser& user) {
    // An out ball sees the same court as one in play. The flag is set here because
    // BallState_ReadyGate has just cleared it for all slots.
    BallState_ReadyGateInBall(hole, user);
    user.m_GateBall_MoveNullity = true;
}

void GateBallProcessor_BallMain::BallState_ReadyGateInBall(const GolfHole& /*hole*/,
                                                           GolfUser& user) {
    Show(user.GetSlot());
    ForOthers(user, [&](int slot, const GolfUser& u) {
        if (u.m_GateBall_Start || u.m_GateBall_Finish) {
            Hide(slot);
        } else if (u.m_GateBall_OutLine1) {
            Mark(slot);
        } else {
            Show(slot);
        }
    });
}

void GateBallProcessor_BallMain::BallState_ReadyShot(const GolfHole& /*hole*/, GolfUser& user,
                                                     GolfBall& ball) {
    // The undo in BallState_Ready may have ended this ball's turn and given it to another slot, in
    // which case no shot may be taken for it.
    if (ball.GetState() != static_cast<int>(_BALL_STATE::READY)) {
        return;
    }
    // In a computer turn only the computer's own shot is played; anything that waited before
    // it fired (a sensor swing) is taken and dropped.
    const bool computerTurn = user.m_AI_State;
    // BallState_ReadyAI sets state 4 when it has published the computer's shot, so only then is
    // the waiting record the computer's own.
    const bool computerFired = GateBallAI::m_Play_State == 4;
    ShotTaken taken;
    const bool got = GolfDocment::gShotData.Take([&](const GolfShot& shot) {
        if (computerTurn && !computerFired) {
            return;
        }
        taken.m_SensorOn = shot.m_SensorOn;
        taken.m_Right = shot.m_Right;
        taken.m_Club = shot.m_Club;
        taken.m_RunApproach = shot.m_RunApproach;
        taken.m_Speed_Ball = shot.m_Speed_Ball;
        taken.m_Angle_Side = shot.m_Angle_Side;
        taken.m_SpeedEx_World = shot.m_SpeedEx_World;
        taken.m_SwingTempo_Check1 = shot.m_SwingTempo_Check1;
        taken.m_SwingTempo_Count1 = shot.m_SwingTempo_Count1;
        taken.m_SwingTempo_Check2 = shot.m_SwingTempo_Check2;
        taken.m_SwingTempo_Count2 = shot.m_SwingTempo_Count2;
        taken.m_SwingPath_ClubRot = shot.m_SwingPath_ClubRot;
        taken.m_SwingPath_ClubDir = shot.m_SwingPath_ClubDir;
        taken.m_SwingBack_ImgNum = shot.m_SwingBack_ImgNum;
        // Written while the flag still holds the record, so no producer writes meanwhile.
        GolfDocment::gShotData.m_SpeedEx_Velocity = shot.m_SpeedEx_World;
    });
    if (!got || (computerTurn && !computerFired)) {
        return;
    }
    // Kept beyond this frame, because BallStateStop_NextPlay hands it to the club analysis after
    // the turn.
    m_ShotTaken = taken;
    // Saved before the launch and before the stroke is counted, so an undo returns to the
    // positions and the count from before the shot.
    BallState_ReadyShot_MulliganSave2(user);
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) {
        sound->Effect_Hit(kHitClip);
    }
    Vector3 d = Vector3::zero();
    m_Camera = GolfDocment::gObjectMgr.m_CamMain;
    if (const Camera* camera = m_Camera.get(); camera != nullptr) {
        // The aim is the level line from the camera through the ball, so what the player looks at
        // is where a straight shot goes.
        d = GroundDirection(camera->transform()->position(), ball.m_Shot_Pos);
    }
    // Without a camera, or with one right above the ball, the stored target direction is used. If
    // that is zero as well, no velocity is set below, yet the stroke still counts.
    if (d == Vector3::zero()) {
        d = GroundDirection(Vector3::zero(), ball.m_Taget_Dir);
    }
    const Vector3 dir = TurnY(d, taken.m_Angle_Side).normalized();
    const float speed = taken.m_SpeedEx_World;
    Rigidbody* launched = nullptr;
    // In a spark turn the other ball is sent off and the player's own gets no velocity. The bounds
    // test covers -1, which stands for no ball.
    if (user.m_GateBall_SparkUse) {
        const int spark = user.m_GateBall_SparkNum;
        if (spark >= 0 && spark < GolfDef::USER_MAX) {
            launched = m_BallBody[static_cast<std::size_t>(spark)].get();
            if (launched != nullptr && d != Vector3::zero()) {
                // The spark ball leaves on the opposite side of the aim line, with the angle
                // scaled. If the factor were 0.5, a side angle of 10 degrees would turn it by -5.
                const float turn = -(taken.m_Angle_Side * SparkAngleFactor(taken.m_Angle_Side));
                launched->setVelocity(TurnY(d, turn).normalized() * speed);
            }
        }
    } else {
        launched = m_BallBody[static_cast<std::size_t>(user.GetSlot())].get();
        if (launched != nullptr && dir != Vector3::zero()) {
            launched->setVelocity(dir * speed);
        }
    }
    if (launched != nullptr) {
        launched->WakeUp();
    }
    // The rest timers of all balls start from zero, as BallState_Move ends the shot only after
    // they have run for a while.
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        if (GolfUser* u = GolfDocment::gUser.UserData_GetSlot(slot); u != nullptr) {
            u->GetBallData().MoveCheck_SetTime(0.0f);
        }
    }
    user.HoleShot_AddCount(1);
    // The player's own ball record is launched even in a spark turn, since its state is the one
    // that steers the whole turn.
    ball.Launch(dir);
    Time::setTimeScale(kTimeScale);
    BallState_ReadyShot_Video();
}

void GateBallProcessor_BallMain::BallState_ReadyShot_MulliganSave2(const GolfUser& user) {
    GolfPlay& play = GolfDocment::gPlay;
    // Only a human turn on the court is saved, so an undo during or after computer turns goes back
    // to the last human one.
    if (!IsCourtMode(play.GetGameMode()) || user.m_AI_State) {
        return;
    }
    GolfMulligan2& snap = play.m_MulliganData2;
    snap.m_FileSave = true;
    snap.m_GameTime1 = snap.m_GameTime2;
    snap.m_TeamSelect = play.m_GateBall_TeamSelect;
    snap.m_TeamSlot1 = play.m_GateBall_TeamSlot1;
    snap.m_TeamSlot2 = play.m_GateBall_TeamSlot2;
    snap.m_UserSlot = user.GetSlot();
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        if (const GolfUser* u = GolfDocment::gUser.UserData_GetSlot(slot); u != nullptr) {
            snap.DataOn(slot, *u);
        }
    }
}

void GateBallProcessor_BallMain::BallState_ReadyShot_Video() {
    GolfVideoMgr& video = GolfDocment::gWebVideo;
    // A replay is cut only in practice, with video on in both places and at least one camera
    // found. The capture flag below is reset after every shot, whatever the test says.
    if (video.m_Active && GolfDocment::gOption.m_Video_Active &&
        IsMode(GolfDocment::gPlay.GetGameMode(), _GAME_MODE::GATEBALL_PRACTICE1) &&
        video.m_WebCamDevices.has_value() && !video.m_WebCamDevices->empty()) {
        video.RePlay_SetStartEnd(GolfDocment::m_SenData.m_ShotCount);
    }
    video.m_Capture_Save = false;
}

void GateBallProcessor_BallMain::BallState_ReadyTimes(GolfUser& user, GolfBall& ball) {
    const GolfViewDlg& dlg = GolfDocment::gViewDlg;
    const int limit = GolfDocment::gOption.m_GateBall_TimeUser;
    // A limit of 0 means no clock. An open popup leaves the method before time is added, so the
    // clock pauses and goes on from the same value. The state test covers a shot launched earlier
    // in the same frame.
    if (!IsCourtMode(GolfDocment::gPlay.GetGameMode()) ||
        ball.GetState() != static_cast<int>(_BALL_STATE::READY) || limit == 0 ||
        user.m_GateBall_TimeOver || dlg.m_Pop_Mulligan || dlg.m_Pop_GameExit ||
        dlg.m_Pop_ScoreCard || dlg.m_Pop_Result1) {
        return;
    }
    user.m_GateBall_TimeCount += GolfDocment::gPlay.m_TimeMove;
    // With a limit of 10, a count of 9.9 plus a frame of 0.2 gives 10.1 and ends the turn.
    if (user.m_GateBall_TimeCount < static_cast<float>(limit)) {
        return;
    }
    user.m_GateBall_TimeOver = true;
    // The turn goes straight from READY to STOP without a shot. The first-stop event is raised as
    // after a real one, so BallState_Stop runs its checks and moves on to the next player.
    ball.SetState(static_cast<int>(_BALL_STATE::STOP));
    ball.Stop_SetTime(0.0f);
    ball.StopEvent_SetFirst(true);
    BallState_ReadyShot_MulliganSave2(user);
    // An armed sensor is stopped so that a late swing does not count for the next turn. The pause
    // separates the two commands to the device and holds up this frame for 20 ms.
    if (GolfDocment::m_SenData.m_Ready_State != 0) {
        if (BT_ManagerScript* sensor = GolfDocment::m_SenMgr.get(); sensor != nullptr) {
            sensor->StopMotionData();
            SleepService::Sleep(kSensorPause);
            sensor->SetReadyLED_Off();
        }
        GolfDocment::m_SenData.Ready_Disarm();
    }
    if (dlg.m_Pop_GateBall_Board) {
        SceneManager::UnloadScene(kBoardScene);
    }
}

void GateBallProcessor_BallMain::BallState_ReadyAI(GolfUser& user, GolfBall& ball) {
    // State 3 is the computer waiting to fire. The delay counted below lets the turn stay visible
    // for a moment before the shot is published.
    if (!user.m_AI_State || GateBallAI::m_Play_State != 3) {
        return;
    }
    GateBallAI::m_Play_TimeCount += GolfDocment::gPlay.m_TimeMove;
    if (GateBallAI::m_Play_TimeCount <= GateBallAI::m_Play_TimeCheck3) {
        return;
    }
    const bool right = user.m_Batter_Right;
    const int club = ball.GetClub();
    const float speed = GateBallAI::m_Shot_Speed;
    const float angle = GateBallAI::m_Shot_Angle;
    const bool published = GolfDocment::gShotData.Publish([&](GolfShot& shot) {
        shot.m_HitMode = false;
        shot.m_SensorOn = false;
        shot.m_Right = right;
        shot.m_Club = club;
        shot.SetSpeed(0.0f, 0.0f, speed, speed);
        shot.SetAngle(0.0f, angle);
        shot.SetSpin(0.0f, 0.0f);
        shot.m_RunApproach = false;
        shot.m_SpeedEx_World = speed;
    });
    // While another shot still waits the computer stays ready to fire; the launch drops that
    // one first.
    if (published) {
        // Only a published shot moves on to state 4, the sign for BallState_ReadyShot to accept
        // the waiting record.
        GateBallAI::m_Play_TimeCount = 0.0f;
        GateBallAI::m_Play_State = 4;
    }
}

// Decides when the shot is over. Each visible ball has a timer that a speed above kRestSpeed sets
// back to zero, and the turn stops only when no ball is moving and the timers have passed
// kRestTime. One rolling ball therefore keeps the whole turn open.
void GateBallProcessor_BallMain::BallState_Move(GolfUser& /*user*/, GolfBall& ball) {
    const float step = GolfDocment::gPlay.m_TimeMove;
    bool allRest = true;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        GolfUser* u = GolfDocment::gUser.UserData_GetSlot(slot);
        GameObject* mesh = m_BallMesh[s].get();
        Rigidbody* body = m_BallBody[s].get();
        // Hidden and marked balls have an inactive mesh and are left out, so they cannot hold up
        // the end of the turn.
        if (u == nullptr || mesh == nullptr || body == nullptr || !mesh->activeInHierarchy()) {
            continue;
        }
        GolfBall& b = u->GetBallData();
        b.MoveCheck_AddTime(step);
        const float t = b.MoveCheck_GetTime();
        const float v = body->velocity().magnitude();
        if (v == 0.0f) {
            // A standing ball must also wait for kRestTime. Right after the launch the timers are
            // near zero, so a velocity that still reads as zero does not end the shot at once.
            allRest = allRest && t >= kRestTime;
            continue;
        }
        const Vector3 p = mesh->transform()->position();
        b.m_Move_Pos = p;
        b.m_Stop_Pos = p;
        if (v > kRestSpeed) {
            b.MoveCheck_SetTime(0.0f);
            allRest = false;
        } else if (t > kRestTime) {
            body->setVelocity(Vector3::zero());
            body->WakeUp();
        } else {
            allRest = false;
        }
    }
    if (!allRest) {
        return;
    }
    ball.Stop_SetTime(0.0f);
    ball.SetState(static_cast<int>(_BALL_STATE::STOP));
    ball.StopEvent_SetFirst(true);
    // All balls are frozen before the final positions are read, so nothing shifts between the
    // readings.
    for (const Handle<Rigidbody>& handle : m_BallBody) {
        if (Rigidbody* body = handle.get(); body != nullptr) {
            Hold(*body);
        }
    }
    const GateBallCourt court =
        GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
    // The court is centred on the origin, so one limit per axis serves both sides. With a half
    // length of 10, a ball counts as out beyond 10 plus the margin at either end.
    const float limitX = court.m_HalfX + kOutMargin;
    const float limitZ = court.m_HalfZ + kOutMargin;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        GolfUser* u = GolfDocment::gUser.UserData_GetSlot(slot);
        GameObject* mesh = m_BallMesh[static_cast<std::size_t>(slot)].get();
        // Only balls whose move event was raised in this turn get new positions and the out test;
        // the rest keep what they had.
        if (u == nullptr || mesh == nullptr || !u->m_GateBall_MoveEvent ||
            !mesh->activeInHierarchy()) {
            continue;
        }
        const Vector3 p = mesh->transform()->position();
        u->GetBallData().m_Move_Pos = p;
        u->GetBallData().m_Stop_Pos = p;
        if (!u->m_GateBall_OutLine2 && (std::fabs(p.x) > limitX || std::fabs(p.z) > limitZ)) {
            u->m_GateBall_OutLine2 = true;
        }
    }
}

void GateBallProcessor_BallMain::BallState_Stop(const GolfHole& hole, GolfUser& user,
                                                GolfBall& ball) {
    ball.Stop_AddTime(GolfDocment::gPlay.m_TimeMove);
    // The first frame after a stop enters the check step and runs it in the same call. The check
    // then sets NEXT_PLAY, so the later frames only wait for the next turn.
    if (ball.StopEvent_GetFirst()) {
        user.m_StateEx = static_cast<int>(_USER_STATEEX::NEXT_CHECK);
        ball.StopEvent_SetFirst(false);
    }
    if (user.m_StateEx == static_cast<int>(_USER_STATEEX::NEXT_CHECK)) {
        BallStateStop_NextCheck(hole, user, ball);
    } else if (user.m_StateEx == static_cast<int>(_USER_STATEEX::NEXT_PLAY)) {
        BallStateStop_NextPlay(user, ball);
    }
}

void GateBallProcessor_BallMain::BallStateStop_NextCheck(const GolfHole& hole, GolfUser& user,
                                                         GolfBall& ball) {
    // Set before the checks run, so they happen once per stop.
    user.m_StateEx = static_cast<int>(_USER_STATEEX::NEXT_PLAY);
    // The stop time is also the wait before the next turn. Starting it at 10 shortens that wait by
    // 10 seconds, down to none if it was no longer than that.
    ball.Stop_SetTime(ball.m_StopEvent_TimeShow ? 10.0f : 0.0f);
    BallStopEvent_Practice1(hole, ball);
    BallStateStop_Gate(hole, user, ball);
    BallStateStop_TTSPlay();
    BallStateStop_VideoCheck();
}

void GateBallProcessor_BallMain::BallStateStop_NextPlay(GolfUser& user, GolfBall& ball) {
    // While the result is on view the balls are held again each frame, so nothing can set them
    // moving.
    if (ball.Stop_GetTime() < kNextTurnTime) {
        for (const Handle<Rigidbody>& handle : m_BallBody) {
            if (Rigidbody* body = handle.get(); body != nullptr) {
                Hold(*body);
            }
        }
        return;
    }
    // NEXT_STOP has no handler in BallState_Stop and the ball goes back to NO, so this change of
    // turn cannot run twice.
    user.m_StateEx = static_cast<int>(_USER_STATEEX::NEXT_STOP);
    ball.SetState(static_cast<int>(_BALL_STATE::NO));
    ball.SetStateMove(static_cast<int>(_BALL_STATE_MOVE::NO));
    const int mode = GolfDocment::gPlay.GetGameMode();
    m_UserOrder.SearchNext(static_cast<_GAME_MODE>(mode), false, user.GetSlot(), 0);
    GolfUser* next = GolfDocment::gUser.UserData_GetPlayUser();
    // No player left means the match is over, so the score card opens on top and no ball is made
    // ready.
    if (next == nullptr) {
        SceneManager::LoadScene(kScoreCardScene, LoadSceneMode::Additive);
        return;
    }
    GolfBall& nb = next->GetBallData();
    const Vector3 from = nb.m_Move_Pos;
    int area = static_cast<int>(_GOLF_AREA::NO);
    Vector3 pos = from;
    // The ray starts 500 m above the ball and points straight down, so it finds the ground even if
    // the ball has sunk into it: a ball at height -0.1 is probed from 499.9.
    const auto ground =
        m_Terrain.RayPosDir_GetArea({from.x, from.y + kProbeHeight, from.z}, {0.0f, -1.0f, 0.0f});
    if (ground.has_value() && ground->GetReturn()) {
        area = ground->GetArea();
        // The hit point lies on the surface, so the ball is raised by kBallHeight. Without a hit
        // it keeps its old position and has no area.
        pos = ground->GetPos() + Vector3{0.0f, kBallHeight, 0.0f};
    } else {
        PlatformLog::Write("GateBall: no ground under the ball of slot " +
                           std::to_string(next->GetSlot() + 1) + ", it stays where it stopped");
    }
    nb.SetState(static_cast<int>(_BALL_STATE::READY));
    nb.SetStateMove(static_cast<int>(_BALL_STATE_MOVE::NO));
    // The shot and move records get the same place, because BallState_ReadyGate copies the move
    // position over the shot position at the start of the turn.
    nb.Shot_SetData(area, pos, 0.0f);
    nb.Move_SetData(area, pos, 0.0f);
    nb.Stop_Clear();
    nb.StopEvent_Clear();
    // Starts the setup of the next turn in BallState_Ready, now for the new player.
    nb.Event_SetReady(true);
    if (mode < 100 || mode > 103) {
        // The club is that of the ball just played, to go with the kept shot; modes 100 to 103 do
        // not report it.
        GolfDocment::gClubAnalysis.Event_Raise(ball.GetClub(), m_ShotTaken);
    }
}

void GateBallProcessor_BallMain::BallStateStop_Gate(const GolfHole& hole, GolfUser& user,
                                                    GolfBall& ball) {
    const int mode = GolfDocment::gPlay.GetGameMode();
    _GameLib::GameDebug::Log("//-------------------------------------------------");
    _GameLib::GameDebug::Log("볼 멈춤 처리  : [ " + std::to_string(user.GetSlot() + 1) + " ] " +
                             ModeName(mode));
    // Practice has no gate rules to evaluate, so there the stop is only logged.
    if (IsCourtMode(mode)) {
        BallStateStop_GateCourt1(hole, user, ball);
    }
}

// Brings a ball back from hidden or marked at its shot position. A slot outside the range is
// ignored, but one inside it must have a user, which the callers here make certain.
void GateBallProcessor_BallMain::Show(int slot) {
    if (slot < 0 || slot >= GolfDef::USER_MAX) {
        return;
    }
    const auto s = static_cast<std::size_t>(slot);
    const GolfUser* u = GolfDocment::gUser.UserData_GetSlot(slot);
    if (GameObject* mesh = m_BallMesh[s].get(); mesh != nullptr) {
        // Placed before it is shown, so its recorder starts from here.
        mesh->transform()->setPosition(u->GetBallData().m_Shot_Pos);
        mesh->SetActive(true);
    }
    if (GameObject* mark = m_BallMark[s].get(); mark != nullptr) {
        mark->SetActive(false);
    }
}

// Swaps the ball for a flat sign of where it lies. The mark takes x and z from the shot position
// but a fixed height, so it does not depend on how high the ball lay.
void GateBallProcessor_BallMain::Mark(int slot) {
    if (slot < 0 || slot >= GolfDef::USER_MAX) {
        return;
    }
    const auto s = static_cast<std::size_t>(slot);
    const Vector3 p = GolfDocment::gUser.UserData_GetSlot(slot)->GetBallData().m_Shot_Pos;
    if (GameObject* mesh = m_BallMesh[s].get(); mesh != nullptr) {
        mesh->SetActive(false);
    }
    if (GameObject* mark = m_BallMark[s].get(); mark != nullptr) {
        mark->SetActive(true);
        mark->transform()->setPosition({p.x, kMarkHeight, p.z});
    }
}

// Needs no user data, unlike Show and Mark, so it can also be called for empty slots, as the loop
// over all slots in ViewState_Select does.
void GateBallProcessor_BallMain::Hide(int slot) {
    if (slot < 0 || slot >= GolfDef::USER_MAX) {
        return;
    }
    const auto s = static_cast<std::size_t>(slot);
    if (GameObject* mesh = m_BallMesh[s].get(); mesh != nullptr) {
        mesh->SetActive(false);
    }
    if (GameObject* mark = m_BallMark[s].get(); mark != nullptr) {
        mark->SetActive(false);
    }
}
