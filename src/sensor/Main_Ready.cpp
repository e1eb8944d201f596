/*
 * Places and turns a club icon at the ball's screen point and switches two gauge markers, all from
 * one ready state read per frame: 0 hides the icon and both markers, 1 shows the first marker, 2
 * the second. Club_Update has to run before Gauge_Update, because Club_SetImage computes the angle
 * m_ClubRot that the second marker is turned by. In state 2 the same angle is published for
 * gateball while its direction is being set up.
 */
#include "sensor/Main_Ready.h"

#include <optional>

#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "services/GolfUtil.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

void SetTurn(const Handle<GameObject>& object, float degrees) {
    if (GameObject* go = object.get()) {
        go->transform()->setLocalRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    }
}

// The club image of a club code: 0 driver, 1 wood, 2 iron, 3 wedge, 4 putter; -1 for others.
int ClubImage(int club) {
    if (club == static_cast<int>(_GOLF_CLUB::DRIVER)) {
        return 0;
    }
    if (club == static_cast<int>(_GOLF_CLUB::WOOD3) ||
        club == static_cast<int>(_GOLF_CLUB::WOOD5)) {
        return 1;
    }
    // The range tests here and for the wedges need the codes between the two ends to belong to the
    // same club class; a code inserted there would get this image.
    if (club >= static_cast<int>(_GOLF_CLUB::IRON3) &&
        club <= static_cast<int>(_GOLF_CLUB::IRON9)) {
        return 2;
    }
    if (club >= static_cast<int>(_GOLF_CLUB::WEDGE_P) &&
        club <= static_cast<int>(_GOLF_CLUB::WEDGE_S)) {
        return 3;
    }
    if (club == static_cast<int>(_GOLF_CLUB::PUTTER)) {
        return 4;
    }
    return -1;
}

bool IsGateBallMode(_GAME_MODE mode) {
    return mode == _GAME_MODE::GATEBALL_PRACTICE1 || mode == _GAME_MODE::GATEBALL_COURT1 ||
           mode == _GAME_MODE::GATEBALL_COURT2;
}

}  // namespace

void Main_Ready::Update() {
    // One read for the whole frame: the worker may move the state meanwhile.
    const int readyState = GolfDocment::m_SenData.m_Ready_State.load(std::memory_order_acquire);
    Club_Update(readyState);
    Gauge_Update(readyState);
    SetShown(m_NameMesh, false);
}

void Main_Ready::Club_Update(int readyState) {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        SetShown(m_ClubMesh, false);
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    const _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    const bool shown = GolfDocment::gPlay.m_ViewMode.load() == _VIEW_MODE::PLAY &&
                       ball.m_State == static_cast<int>(_BALL_STATE::READY) && !dlg.m_Pop_Loading &&
                       !dlg.m_Pop_Loading2 && readyState != 0;
    // Hiding comes before the return, so the icon does not linger when a condition drops. The
    // position and angle stay as they were.
    SetShown(m_ClubMesh, shown);
    if (!shown) {
        return;
    }
    std::optional<Vector3> anchor;
    if (IsGateBallMode(GolfDocment::gPlay.m_GameMode.load())) {
        // Gateball follows the stored shot position; other modes follow a ball object, with m_Ball
        // taking precedence over the shared one.
        anchor = ball.m_Shot_Pos;
    } else {
        const Handle<GameObject>& ballObject =
            m_Ball ? m_Ball : GolfDocment::gObjectMgr.m_BallObject;
        if (GameObject* go = ballObject.get()) {
            anchor = go->transform()->position();
        }
    }
    const Camera* camera = m_Camera ? m_Camera.get() : GolfDocment::gObjectMgr.m_CamMain.get();
    GameObject* group = m_ClubMesh.get();
    // If the anchor, camera or group is missing, the move is skipped and the icon stays at its
    // last place, but its image is still updated below.
    if (anchor.has_value() && camera != nullptr && group != nullptr) {
        const Vector3 screen = camera->WorldToScreenPoint(*anchor);
        // The depth from the projection is dropped, which keeps the icon in the plane z = 0.
        group->transform()->setPosition({screen.x, screen.y, 0.0f});
    }
    Club_SetImage(ball.GetClub(), readyState);
}

void Main_Ready::Club_SetImage(int club, int readyState) {
    // All images go off first, so a change of club cannot leave two showing, and a code without an
    // image shows none.
    for (const Handle<GameObject>& image : m_ClubImg) {
        SetShown(image, false);
    }
    const int index = ClubImage(club);
    if (index < 0) {
        return;
    }
    const Handle<GameObject>& image = m_ClubImg[static_cast<std::size_t>(index)];
    SetShown(image, true);
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    if (readyState == 2) {
        const _GolfLib::GolfSenData& data = GolfDocment::m_SenData;
        // The turn between the quaternion stored at address and the latest one; its z part is the
        // angle on screen.
        m_ClubRot = _GolfLib::GolfUtil::Angle_QuaternionMove(data.m_Ready_Quaternion.Get(),
                                                             data.m_Next_Quaternion.Get())
                        .z;
        SetTurn(image, m_ClubRot);
        // While the setup flag is off, the published angle keeps its value here; leaving state 2
        // sets it to 0 below.
        if (play.m_GateBall_SetupDirection.load()) {
            play.m_GateBall_SetDirRot = m_ClubRot;
        }
        return;
    }
    SetTurn(image, 0.0f);
    play.m_GateBall_SetDirRot = 0.0f;
}

void Main_Ready::Gauge_Update(int readyState) {
    SetShown(m_Gauge_Ball, false);
    SetShown(m_Gauge_Dir, false);
    SetShown(m_Gauge_Base[0], readyState == 1);
    SetShown(m_Gauge_Base[1], readyState == 2);
    if (readyState == 2) {
        // If Club_Update returned early, m_ClubRot still holds the angle of an earlier frame.
        SetTurn(m_Gauge_Base[1], m_ClubRot);
    }
}
