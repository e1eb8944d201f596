/*
 * Turns a drag on the screen into a shot: a press in the start box, a pull along the gauge for
 * power while the aim swings by itself, and a release that fires. Update drives this as two
 * states, 0 waiting for the press and 1 drawing, and reads the pointer before either of them. The
 * power is kept in the gauge image's fill and the aim in m_Touch_DirAngNum; on release both go to
 * GolfDocment::gShotData. Start has to measure the two boxes first, because the press test and the
 * gauge work in those screen coordinates.
 */
#include "gateball/GamePlay_GateBallSenPlay.h"

#include <algorithm>
#include <cmath>

#include "gateball/GateBallPlayText.h"
#include "gateball/HelpTextBlink.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

// The popups during which the gesture stands still.
bool GesturePopupOpen() {
    const _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    return dlg.m_Pop_BlueTooth1 || dlg.m_Pop_BlueTooth2 || dlg.m_Pop_ClubSelect ||
           dlg.m_Pop_GameExit || dlg.m_Pop_Video1 || dlg.m_PopOpiton_Type01 || dlg.m_Pop_Result1 ||
           dlg.m_Pop_Result2 || dlg.m_Pop_GateBall_Board || dlg.m_Pop_Mulligan ||
           dlg.m_Pop_ScoreCard;
}

// Bottom-left and top-right screen corners of an object's rectangle, z -1 and +1.
std::array<Vector3, 2> ScreenBox(const Handle<GameObject>& object) {
    GameObject* go = object.get();
    RectTransform* rect = go != nullptr ? go->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        // Two zero corners stand for a missing rectangle. A gauge box like this has no height, so
        // the fill stays 0 and no shot can come from it.
        return {};
    }
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    return {Vector3{corners[0].x, corners[0].y, -1.0f}, Vector3{corners[2].x, corners[2].y, 1.0f}};
}

}  // namespace

// The boxes are measured once, here. Step mesh 0 is the start box and step mesh 2 the gauge.
void GamePlay_GateBallSenPlay::Start() {
    Touch_Init();
    Touch_StartSetup();
    Touch_GaugeSetup();
    HelpText_Init();
}

void GamePlay_GateBallSenPlay::Touch_Init() {
    MeshNoDraw();
}

void GamePlay_GateBallSenPlay::Touch_StartSetup() {
    m_Touch_StartBoxPos = ScreenBox(m_Touch_StepMesh[0]);
}

void GamePlay_GateBallSenPlay::Touch_GaugeSetup() {
    m_Touch_GaugeBoxPos = ScreenBox(m_Touch_StepMesh[2]);
}

void GamePlay_GateBallSenPlay::HelpText_Init() {
    Show(m_HelpText, false);
    if (Text* msg = m_HelpText_Msg.get()) {
        msg->setText({});
    }
    m_HelpText_AniTimes = 0.0f;
}

void GamePlay_GateBallSenPlay::MeshNoDraw() {
    Show(m_Mesh, false);
    Show(m_TouchMesh, false);
}

void GamePlay_GateBallSenPlay::Update() {
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr || user->m_AI_State ||
        user->GetBallData().GetState() != static_cast<int>(_GolfLib::_BALL_STATE::READY)) {
        MeshNoDraw();
        Touch_Restart();
        // The pointer is still followed, so a finger lifted while the overlay was closed makes
        // a fresh press once it opens, and one held across the opening does not.
        Touch_MouseInput();
        return;
    }
    // Returns before the pointer is read, so the state, the gauge and the remembered press stay as
    // they were until the popup closes.
    if (GesturePopupOpen()) {
        return;
    }
    Touch_MouseInput();
    // A drag belongs to the slot that began it. If the turn passes to another slot meanwhile, the
    // drag is dropped instead of becoming the next player's shot.
    if (m_Touch_ReadyState == 1 && user->GetSlot() != m_Touch_PlaySlot) {
        Touch_Restart();
    }
    Show(m_Mesh, true);
    Show(m_TouchMesh, true);
    switch (m_Touch_ReadyState) {
        case 0:
            Touch_ReadyState0();
            // The slot is noted only in the frame the press is accepted. Drawing starts with the
            // next update.
            if (m_Touch_ReadyState == 1) {
                m_Touch_PlaySlot = user->GetSlot();
            }
            break;
        case 1:
            Touch_ReadyState1(*user);
            break;
        default:
            break;
    }
    HelpText_Update();
}

// The mouse button comes first and the first touch is used only when it is up. A click is the
// first held frame: held values of no, yes, yes, no give a click in the second frame alone. The
// position is zero while nothing is held.
void GamePlay_GateBallSenPlay::Touch_MouseInput() {
    bool held = Input::GetMouseButton(0);
    Vector2 position = Input::mousePosition();
    if (!held && Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        held = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        position = touch.position;
    }
    // Must be worked out before m_Touch_MouPrev takes the new value, or no press would ever count
    // as a click.
    m_Touch_MouClick = held && !m_Touch_MouPrev;
    m_Touch_MouDown = held;
    m_Touch_MouPrev = held;
    m_Touch_MouPos = held ? Vector3{position.x, position.y, 0.0f} : Vector3{};
}

void GamePlay_GateBallSenPlay::Touch_Restart() {
    m_Touch_ReadyState = 0;
    m_Touch_PlaySlot = -1;
    // The fill is also the stored power, so emptying it keeps an old pull from firing as a new
    // shot. The aim angle and its direction are left alone, and the next drag carries on the swing
    // from there.
    if (Image* gauge = m_Touch_GaugeBack.get()) {
        gauge->setFillAmount(0.0f);
    }
}

float GamePlay_GateBallSenPlay::GaugeFill() const {
    const Image* gauge = m_Touch_GaugeBack.get();
    // A missing gauge reads as no power, which GaugeShot treats as a cancelled drag.
    return gauge != nullptr ? gauge->fillAmount() : 0.0f;
}

void GamePlay_GateBallSenPlay::Touch_ReadyState0() {
    Show(m_Touch_StepMesh[0], true);
    Show(m_Touch_StepMesh[1], false);
    Show(m_Touch_StepMesh[2], false);
    // Only a fresh press counts; a finger already down that slides into the box does not start the
    // gesture. The edges of the box belong to it.
    if (!m_Touch_MouClick) {
        return;
    }
    const Vector3& low = m_Touch_StartBoxPos[0];
    const Vector3& high = m_Touch_StartBoxPos[1];
    if (m_Touch_MouPos.x >= low.x && m_Touch_MouPos.x <= high.x && m_Touch_MouPos.y >= low.y &&
        m_Touch_MouPos.y <= high.y) {
        m_Touch_ReadyState = 1;
    }
}

void GamePlay_GateBallSenPlay::Touch_ReadyState1(GolfUser& user) {
    Show(m_Touch_StepMesh[0], false);
    Show(m_Touch_StepMesh[1], true);
    Show(m_Touch_StepMesh[2], true);
    if (m_Touch_MouDown) {
        // The order matters: the bar follows the pointer, the fill is taken from the bar, and the
        // aim's speed from the fill. Nothing is updated in the frame of release, so the shot uses
        // the last held frame.
        Touch_ReadyState1_GaugeBar();
        Touch_ReadyState1_GaugeBack();
        Touch_ReadyState1_GaugeDir(user);
    } else {
        Touch_ReadyState1_GaugeShot(user);
    }
}

void GamePlay_GateBallSenPlay::Touch_ReadyState1_GaugeBar() {
    GameObject* bar = m_Touch_GaugeBar.get();
    if (bar == nullptr) {
        return;
    }
    const float bottom = m_Touch_GaugeBoxPos[0].y;
    const float top = m_Touch_GaugeBoxPos[1].y;
    Vector3 p = bar->transform()->position();
    // The lower and upper limits are sorted because std::clamp needs them in order. A pointer
    // beyond the gauge leaves the bar at its end, and x and z are kept.
    p.y = std::clamp(m_Touch_MouPos.y, std::min(bottom, top), std::max(bottom, top));
    bar->transform()->setPosition(p);
}

// Power grows as the bar is pulled down: the top gives 0 and the bottom 1. With the box from y 100
// to 300 and the bar at 150, the fill is 1 - 50 / 200 = 0.75.
void GamePlay_GateBallSenPlay::Touch_ReadyState1_GaugeBack() {
    Image* gauge = m_Touch_GaugeBack.get();
    const GameObject* bar = m_Touch_GaugeBar.get();
    if (gauge == nullptr || bar == nullptr) {
        return;
    }
    const float bottom = m_Touch_GaugeBoxPos[0].y;
    const float span = std::fabs(m_Touch_GaugeBoxPos[1].y - bottom);
    // A box squashed to nothing gives no power.
    const float fill =
        span > 0.0f ? 1.0f - std::fabs(bar->transform()->position().y - bottom) / span : 0.0f;
    gauge->setFillAmount(fill);
}

// Swings the aim back and forth between -kAimMax and kAimMax, faster with more power, so a strong
// shot is harder to time. Passing a limit sets the angle to that limit and turns the swing around.
// During a spark the aim is held at 0.
void GamePlay_GateBallSenPlay::Touch_ReadyState1_GaugeDir(const GolfUser& user) {
    if (user.m_GateBall_SparkUse) {
        m_Touch_DirAngNum = 0.0f;
    } else {
        const float step = (kAimRate + kAimRatePower * GaugeFill()) * GolfDocment::gPlay.m_TimeMove;
        if (m_Touch_DirAngUse) {
            m_Touch_DirAngNum += step;
            if (m_Touch_DirAngNum > kAimMax) {
                m_Touch_DirAngNum = kAimMax;
                m_Touch_DirAngUse = false;
            }
        } else {
            m_Touch_DirAngNum -= step;
            if (m_Touch_DirAngNum < -kAimMax) {
                m_Touch_DirAngNum = -kAimMax;
                m_Touch_DirAngUse = true;
            }
        }
    }
    if (GameObject* arrow = m_Touch_DirMesh.get()) {
        arrow->transform()->setLocalRotation(
            Quaternion::Euler({0.0f, 0.0f, m_Touch_DirAngNum * kArrowScale}));
    }
}

void GamePlay_GateBallSenPlay::Touch_ReadyState1_GaugeShot(const GolfUser& user) {
    const float fill = GaugeFill();
    // The fill is exactly 0 with the bar at the top of the gauge, so letting go there cancels the
    // drag without a shot.
    if (fill == 0.0f) {
        Touch_Restart();
        return;
    }
    // When the shot is not accepted, the state and the fill are kept, and the next update with the
    // pointer still up tries again.
    if (Touch_ShotPublish(user, fill, m_Touch_DirAngNum)) {
        Touch_Restart();
    }
}

// The lowest speed is not 0: kSpeedBase is added to the fill before scaling, so even a slight pull
// moves the ball. The result says whether the shot was taken over.
bool GamePlay_GateBallSenPlay::Touch_ShotPublish(const GolfUser& user, float fill, float aim) {
    const float speed = (fill + kSpeedBase) * kSpeedScale;
    const bool right = user.m_Batter_Right;
    const int club = user.GetBallData().GetClub();
    return GolfDocment::gShotData.Publish([&](_GolfLib::GolfShot& shot) {
        shot.m_HitMode = false;
        shot.m_SensorOn = false;
        shot.m_Right = right;
        shot.m_Club = club;
        shot.SetSpeed(0.0f, 0.0f, speed, speed);
        // The first angle is 0 and the aim goes in with its sign turned: an aim of 5 is stored as
        // -5.
        shot.SetAngle(0.0f, -aim);
        shot.SetSpin(0.0f, 0.0f);
        shot.m_SpeedEx_World = speed;
        shot.m_RunApproach = false;
        shot.m_SwingPath_ClubRot = {};
        shot.m_SwingPath_ClubDir = {};
        shot.m_HoleCross_Angle = kHoleCrossAngle;
        shot.m_HoleCross_Dist = kHoleCrossDist;
    });
}

void GamePlay_GateBallSenPlay::HelpText_Update() {
    if (!GolfDocment::gOption.m_HelpText1) {
        // Switching the help off also resets its clock, so it starts a new cycle when switched on
        // again.
        HelpText_Init();
        return;
    }
    // Step may return no value, and then the text's visibility is left as it is.
    if (const auto show = HelpTextBlink::Step(m_HelpText_AniTimes, GolfDocment::gPlay.m_TimeMove,
                                              kHelpShowTime, kHelpCycleTime)) {
        Show(m_HelpText, *show);
    }
    if (Text* msg = m_HelpText_Msg.get()) {
        // Set on each update, so the words follow both the gesture state and a change of language.
        msg->setText(_GolfLib::GateBallPlayText::SenPlay_HelpText(GolfDocment::gPlay.GetLangMode(),
                                                                  m_Touch_ReadyState));
    }
}
