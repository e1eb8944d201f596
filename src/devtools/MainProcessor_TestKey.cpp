/*
 * Turns keys into shots or pushes, depending on the play ball's state. Update calls one handler a
 * frame: BallCtrlShot edits the m_ShotKey_ values in GolfDocment, and on a fire key BallEventShot
 * copies them into the shot record, with BallSpeed giving the ball's speed. BallCtrlMove instead
 * changes the velocity of the body MovingBody finds. The values live in GolfDocment, so they carry
 * over from frame to frame and from shot to shot.
 */
#include "devtools/MainProcessor_TestKey.h"

#include <algorithm>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_COMPILE_VERSION;
using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

namespace {

constexpr const char* kGolfBallPath = "MainProcessor/BALL";
constexpr const char* kCameraPath = "MainProcessor/GolfMainCamera";

// The held key's step: `coarse`, or `fine` with left Shift held.
float Step(bool fine, float coarse, float fineStep) {
    return fine ? fineStep : coarse;
}

bool GateBallMode(_GAME_MODE mode) {
    return mode == _GAME_MODE::GATEBALL_PRACTICE1 || mode == _GAME_MODE::GATEBALL_COURT1 ||
           mode == _GAME_MODE::GATEBALL_COURT2;
}

// The body the arrow keys push: the play user's gateball ball in the gateball modes, the golf
// ball's otherwise (the golf ball object carries its body on itself or on its ball child).
Rigidbody* MovingBody(const GolfUser& user) {
    if (GateBallMode(GolfDocment::gPlay.m_GameMode.load())) {
        const int slot = user.GetSlot();
        // The slot is used as an index, so one outside the list gives null, which BallCtrlMove
        // takes as nothing to push.
        if (slot < 0 ||
            slot >= static_cast<int>(GolfDocment::gObjectMgr.m_GateBall_BallBody.size())) {
            return nullptr;
        }
        return GolfDocment::gObjectMgr.m_GateBall_BallBody[static_cast<std::size_t>(slot)].get();
    }
    GameObject* ball = GameObject::Find(kGolfBallPath);
    return ball != nullptr ? ball->GetComponentInChildren<Rigidbody>() : nullptr;
}

}  // namespace

void MainProcessor_TestKey::Update() {
    if (GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::FORMAL ||
        GolfDocment::gPlay.m_ViewMode.load() != _VIEW_MODE::PLAY) {
        return;
    }
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    const int state = user->GetBallData().GetState();
    // Space has a meaning in both handlers, so choosing one by state keeps a single press from
    // firing and kicking in the same frame. In other states the keys do nothing.
    if (state == static_cast<int>(_BALL_STATE::MOVE)) {
        BallCtrlMove();
    } else if (state == static_cast<int>(_BALL_STATE::READY)) {
        BallCtrlShot();
    }
}

void MainProcessor_TestKey::BallCtrlShot() {
    const bool fine = Input::GetKey(KeyCode::LeftShift);
    // The keys work on local copies, and the shared values are written once at the end, after the
    // limits are applied.
    float speed = GolfDocment::m_ShotKey_Speed;
    float front = GolfDocment::m_ShotKey_AngleFront;
    float side = GolfDocment::m_ShotKey_AngleSide;
    float back = GolfDocment::m_ShotKey_SpinBack;
    float spin = GolfDocment::m_ShotKey_SpinSide;

    // GetKey is true on each frame a key is held, so the step is per frame: at 60 frames a second
    // 0.1 adds 6 in a second, and 0.01 adds 0.6.
    const float step = Step(fine, 0.1f, 0.01f);
    if (Input::GetKey(KeyCode::Equals)) {
        speed += step;
    }
    if (Input::GetKey(KeyCode::Minus)) {
        speed -= step;
    }
    speed = std::max(speed, 0.0f);
    if (Input::GetKey(KeyCode::RightBracket)) {
        front += step;
    }
    if (Input::GetKey(KeyCode::LeftBracket)) {
        front -= step;
    }
    front = std::max(front, 0.0f);
    if (Input::GetKey(KeyCode::L)) {
        side -= step;
    }
    // Sits between the two side keys, so order matters when keys are held together: L with
    // Semicolon gives 0, while Semicolon with Quote gives one step above 0.
    if (Input::GetKey(KeyCode::Semicolon)) {
        side = 0.0f;
    }
    if (Input::GetKey(KeyCode::Quote)) {
        side += step;
    }
    const float spinStep = Step(fine, 10.0f, 2.0f);
    // The reset comes before both steps, so Keypad2 held with Keypad3 gives one step and not 0.
    // The side spin keys below work the same way.
    if (Input::GetKey(KeyCode::Keypad2)) {
        back = 0.0f;
    }
    if (Input::GetKey(KeyCode::Keypad1)) {
        back -= spinStep;
    }
    if (Input::GetKey(KeyCode::Keypad3)) {
        back += spinStep;
    }
    if (Input::GetKey(KeyCode::Keypad5)) {
        spin = 0.0f;
    }
    if (Input::GetKey(KeyCode::Keypad4)) {
        spin -= spinStep;
    }
    if (Input::GetKey(KeyCode::Keypad6)) {
        spin += spinStep;
    }
    // Speed and front angle were already kept from going below 0 above, so they need just the
    // upper limit here; the other three may have either sign and are clamped both ways.
    GolfDocment::m_ShotKey_Speed = std::min(speed, kSpeedMax);
    GolfDocment::m_ShotKey_AngleFront = std::min(front, kAngleFrontMax);
    GolfDocment::m_ShotKey_AngleSide = std::clamp(side, -kAngleSideMax, kAngleSideMax);
    GolfDocment::m_ShotKey_SpinBack = std::clamp(back, -kSpinMax, kSpinMax);
    GolfDocment::m_ShotKey_SpinSide = std::clamp(spin, -kSpinMax, kSpinMax);

    // GetKeyDown fires once a press, however long the key is held. This has to follow the writes
    // above, because BallEventShot reads the shared values and not the locals.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) {
        BallEventShot();
    }
}

float MainProcessor_TestKey::BallSpeed(float k) {
    float factor = kLadderBase;
    // There is no early exit, so the last bound reached wins and kLadder must stay in rising
    // order. For k = 3.0 the factor ends at 0.86 and the result is 3.0 * 0.86 * 1.15 = 2.967; for
    // k = 1.0 the base stays, giving 0.92.
    for (const LadderStep& s : kLadder) {
        if (k >= s.from) {
            factor = s.factor;
        }
    }
    return k * factor * kBallSpeedRatio;
}

void MainProcessor_TestKey::BallEventShot() {
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // Without a play user the shot still goes out, as right-handed and with club 0.
    const bool right = user != nullptr ? user->m_Batter_Right.load() : true;
    const int club = user != nullptr ? user->GetBallData().GetClub() : 0;
    const float k = GolfDocment::m_ShotKey_Speed;
    const float ball = BallSpeed(k);
    const bool published = GolfDocment::gShotData.Publish([&](_GolfLib::GolfShot& shot) {
        // Both flags are cleared for a keyboard shot; once ReadLabShot has read this record, lab
        // pages 2 and 3 show their no-sensor line.
        shot.m_HitMode = false;
        shot.m_SensorOn = false;
        shot.m_Right = right;
        shot.m_Club = club;
        shot.SetSpeed(0.0f, 0.0f, k, ball);
        shot.SetAngle(GolfDocment::m_ShotKey_AngleFront, GolfDocment::m_ShotKey_AngleSide);
        shot.SetSpin(GolfDocment::m_ShotKey_SpinBack, GolfDocment::m_ShotKey_SpinSide);
        shot.m_SpeedEx_World = k;
        shot.m_RunApproach = false;
        // Set back to start values so that nothing from an earlier shot can remain in the record.
        shot.m_SwingPath_ClubRot = {};
        shot.m_SwingPath_ClubDir = {};
        shot.m_HoleCross_Angle = _GolfLib::GolfShot::kHoleCross_AngleStart;
        shot.m_HoleCross_Dist = _GolfLib::GolfShot::kHoleCross_DistStart;
    });
    // Stored just for an accepted shot, so a dropped one leaves the ball speed of the last shot
    // that went through.
    if (published) {
        GolfDocment::m_ShotKey_Speed1 = ball;
    }
}

void MainProcessor_TestKey::BallCtrlMove() {
    float forward = 0.0f;
    if (Input::GetKey(KeyCode::UpArrow)) {
        forward = kPushForward;
    }
    // Tested after Up, so Down wins when both are held; in the same way Right wins over Left
    // below.
    if (Input::GetKey(KeyCode::DownArrow)) {
        forward = kPushBack;
    }
    float left = 0.0f;
    if (Input::GetKey(KeyCode::LeftArrow)) {
        left = kPushSide;
    }
    if (Input::GetKey(KeyCode::RightArrow)) {
        left = -kPushSide;
    }
    const bool jump = Input::GetKeyDown(KeyCode::Space);
    // Leaves before the object searches, so a frame without a push does not pay for them.
    if (forward == 0.0f && left == 0.0f && !jump) {
        return;
    }
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    GameObject* camera = GameObject::Find(kCameraPath);
    Rigidbody* body = user != nullptr ? MovingBody(*user) : nullptr;
    if (body == nullptr || camera == nullptr) {
        return;
    }
    const Vector3 view = camera->transform()->forward();
    const Vector3 f = view.normalized();
    // Turns the view a quarter to the left on the ground plane: a view of (0, 0, 1) gives (-1, 0,
    // 0). The height is dropped here, while f keeps it, so a tilted camera also pushes up or down.
    const Vector3 s = Vector3(-view.z, 0.0f, view.x).normalized();
    Vector3 v = body->velocity();
    // Adds to the present velocity, so the push builds up: ten frames with Up held add 2 m/s along
    // the view.
    v += f * forward;
    v += s * left;
    if (jump) {
        v += Vector3(0.0f, kJump, 0.0f);
    }
    body->setVelocity(v);
}
