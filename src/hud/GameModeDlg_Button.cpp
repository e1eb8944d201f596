/*
 * Runs the show rule once per frame and switches the button's body to match, refreshing the
 * content only while it is visible. ButtonReady holds the conditions the derived buttons share,
 * and each button may add its own.
 */
#include "hud/GameModeDlg_Button.h"

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"

using _GolfLib::GolfDocment;

void GameModeDlg_Button::Update() {
    const bool show = Mesh_CheckShow();
    SetActive(m_Mesh, show);
    if (show) {
        Button_Update();
    }
}

// The user test comes first because the ball is read through it. With `intro` false, a running
// intro flight does not matter.
bool GameModeDlg_Button::ButtonReady(bool intro) {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    return user != nullptr &&
           user->m_BallData.m_State == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
           GolfDocment::m_SenData.m_Ready_State.load() == 0 &&
           !GolfDocment::gViewDlg.m_Pop_ScoreCard &&
           !(intro && GolfDocment::gObjectMgr.m_Cam_IntroUse);
}

// An empty handle is ignored, so a button may lack some of its pictures.
void GameModeDlg_Button::SetActive(const Handle<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) {
        o->SetActive(on);
    }
}
