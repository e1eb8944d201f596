/*
 * Update gates each frame on the view mode, then on a current player, a selected hole and a READY
 * ball; only then does it refresh the name tag, the distance label and the help text. All inputs
 * are read afresh from the shared GolfDocment state, while the members keep widget handles, the
 * last distance shown and the blink clock. Tag and distance give way once the sensor's ready state
 * leaves 0, whereas the help text runs through states 0 to 2. The only value written back to that
 * state is the camera turn asked for by a tag button.
 */
#include "gateball/GamePlay_UserInfo1.h"

#include <cmath>

#include "gateball/GateBallPlayText.h"
#include "gateball/HelpTextBlink.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Text.h"
#include "sensor/BT_ManagerScript.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

// A missing object counts as hidden, which makes ButClick_Rotion ignore the press.
bool Shown(const Handle<GameObject>& object) {
    const GameObject* go = object.get();
    return go != nullptr && go->activeInHierarchy();
}

// Moves a widget's pivot to the main camera's screen point of a world point.
void PlaceAtScreenPoint(GameObject* widget, const Vector3& world, float raise) {
    const Camera* camera = GolfDocment::gObjectMgr.m_CamMain.get();
    if (widget == nullptr || camera == nullptr) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // The raise is added after projection, so the gap in pixels stays the same however far away
    // the world point lies. Depth is dropped.
    widget->transform()->setPosition({screen.x, screen.y + raise, 0.0f});
}

bool SensorActive() {
    const BT_ManagerScript* link = GolfDocment::m_SenMgr.get();
    return link != nullptr && link->HasActiveID();
}

}  // namespace

void GamePlay_UserInfo1::Start() {
    Show(m_Mesh, false);
    HelpText_Init();
}

void GamePlay_UserInfo1::Update() {
    if (GolfDocment::gPlay.m_ViewMode.load() != _GolfLib::_VIEW_MODE::PLAY) {
        ViewPlayNo();
        return;
    }
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    // The null tests must come first, because the last condition dereferences user. Unlike
    // ViewPlayNo, this exit leaves the old caption in place.
    if (user == nullptr || hole == nullptr ||
        user->GetBallData().GetState() != static_cast<int>(_GolfLib::_BALL_STATE::READY)) {
        Show(m_Mesh, false);
        return;
    }
    Show(m_Mesh, true);
    Name_Update(*user);
    Dist_Update(*hole, *user);
    HelpText_Update();
}

void GamePlay_UserInfo1::ViewPlayNo() {
    Show(m_Mesh, false);
    if (Text* caption = m_NameCap.get()) {
        caption->setText(" ");
    }
}

void GamePlay_UserInfo1::Name_Update(const _GolfLib::GolfUser& user) {
    if (GolfDocment::m_SenData.m_Ready_State != 0) {
        Show(m_NameMesh, false);
        return;
    }
    Show(m_NameMesh, true);
    Text* caption = m_NameCap.get();
    if (caption == nullptr) {
        return;
    }
    PlaceAtScreenPoint(caption->gameObject(), user.GetBallData().m_Shot_Pos, kNameRaise);
    std::string text = GolfLangString::BallCircleNumber(user.GetSlot());
    if (user.m_GateBall_SparkUse) {
        text += " ☞ " + GolfLangString::BallCircleNumber(user.m_GateBall_SparkNum);
    }
    caption->setText(std::move(text));
    // A human player always gets the buttons; a computer player gets them only while
    // m_GateBall_SparkUse is set.
    const bool buttons = user.m_GateBall_SparkUse || !user.m_AI_State;
    for (const Handle<GameObject>& button : m_NameBut) {
        Show(button, buttons);
    }
}

void GamePlay_UserInfo1::Dist_Update(const _GolfLib::GolfHole& hole,
                                     const _GolfLib::GolfUser& user) {
    if (GolfDocment::m_SenData.m_Ready_State != 0 ||
        GolfDocment::gPlay.m_GameMode.load() == _GolfLib::_GAME_MODE::GATEBALL_PRACTICE1) {
        Show(m_DistMesh, false);
        return;
    }
    Show(m_DistMesh, true);
    // Tested from the highest entry down, so the latest gate passed decides. A table starting {1,
    // 1, 0} fails the first test, matches score[1] and gives "3G" with gate index 2; all zeros
    // keep "1G" and index 0.
    const std::array<int, 4>& score = user.m_GateBall_ScoreTable;
    const char* label = "1G  ";
    int target = 0;
    if (score[2] != 0) {
        label = "G  ";
        target = 3;
    } else if (score[1] != 0) {
        label = "3G  ";
        target = 2;
    } else if (score[0] != 0) {
        label = "2G  ";
        target = 1;
    }
    const Vector3 gate = hole.m_GateBall_GatePos[static_cast<std::size_t>(target)];
    PlaceAtScreenPoint(m_DistMesh.get(), {gate.x, kDistHeight, gate.z}, 0.0f);
    const float meters = _GolfLib::GolfUtil::Distance3D_XZ(user.GetBallData().m_Move_Pos, gate);
    float shown = meters;
    const char* unit = " m";
    switch (GolfDocment::gOption.m_DistUnit) {
        case 0:
            break;
        case 1:
            shown = _GolfLib::GolfUtil::MeterToYard(meters);
            unit = " yd";
            break;
        // Any option value other than 0 or 1 is shown in feet.
        default:
            shown = _GolfLib::GolfUtil::MeterToFeet(meters);
            unit = " ft";
            break;
    }
    // With target 1, meters and 12.34, the key is {1, 0, 123}; moving to 12.31 gives the same key
    // and no rewrite. The initial -1 entries match no real target, so the first pass writes.
    const std::array<double, 3> key = {static_cast<double>(target),
                                       static_cast<double>(GolfDocment::gOption.m_DistUnit),
                                       std::round(static_cast<double>(shown) * 10.0)};
    Text* caption = m_DistCap.get();
    // The key is stored only when there is a caption to write, so a caption that turns up later
    // still gets its text.
    if (caption != nullptr && key != m_DistShown) {
        m_DistShown = key;
        caption->setText(label + FormatNumber(shown, "0.0") + unit);
    }
}

void GamePlay_UserInfo1::HelpText_Update() {
    const int ready = GolfDocment::m_SenData.m_Ready_State;
    if (!GolfDocment::gOption.m_BlueTooth_LinkPlay || !GolfDocment::gOption.m_HelpText1 ||
        !SensorActive() || ready < 0 || ready > 2) {
        HelpText_ShowNo();
        return;
    }
    // An empty result leaves the mesh as it is; visibility changes only when Step returns a value.
    if (const auto show = HelpTextBlink::Step(m_HelpText_AniTimes, GolfDocment::gPlay.m_TimeMove,
                                              kHelpShowTime, kHelpCycleTime)) {
        Show(m_HelpText_Mesh, *show);
    }
    if (Text* msg = m_HelpText_Msg.get()) {
        msg->setText(
            _GolfLib::GateBallPlayText::UserInfo_HelpText(GolfDocment::gPlay.GetLangMode(), ready));
    }
}

void GamePlay_UserInfo1::HelpText_Init() {
    HelpText_ShowNo();
}

void GamePlay_UserInfo1::HelpText_ShowNo() {
    Show(m_HelpText_Mesh, false);
    if (Text* msg = m_HelpText_Msg.get()) {
        msg->setText({});
    }
    // Zeroing the clock makes the next help text start a fresh blink cycle instead of resuming the
    // old one.
    m_HelpText_AniTimes = 0.0f;
}

void GamePlay_UserInfo1::ButClick_Rotion(float degrees) {
    if (!Shown(m_Mesh)) {
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Button(0);
    }
    // The angle is assigned, not added: a second press before the value is consumed replaces the
    // first.
    GolfDocment::m_SenData.m_Cam_KeyRot = degrees;
}
