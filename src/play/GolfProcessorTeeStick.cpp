/*
 * Shows the tee under the ball during play and hides it elsewhere. Update picks a handler from the
 * shared view mode: start, select and setup hide the tee, while play hides it under a dialog and
 * otherwise follows the current user's TeeMesh_Show. Any other view mode leaves the tee as it was.
 */
#include "play/GolfProcessorTeeStick.h"

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

namespace {

void Hide(const Handle<GameObject>& tee) {
    if (GameObject* t = tee.get()) {
        t->SetActive(false);
    }
}

}  // namespace

void GolfProcessorTeeStick::Update() {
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

void GolfProcessorTeeStick::ViewStart() {
    Hide(m_Tee);
}

void GolfProcessorTeeStick::ViewPlay() {
    if (GolfDocment::gViewDlg.CheckView()) {
        ViewPlay_LoadingYes();
    } else {
        ViewPlay_LoadingNo();
    }
}

void GolfProcessorTeeStick::ViewPlay_LoadingYes() {
    Hide(m_Tee);
}

void GolfProcessorTeeStick::ViewPlay_LoadingNo() {
    GameObject* tee = m_Tee.get();
    if (tee == nullptr) {
        return;
    }
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    const GameObject* ball = m_Ball.get();
    // A tee with nothing to stand under stays hidden.
    if (user == nullptr || ball == nullptr || !user->TeeMesh_Show) {
        tee->SetActive(false);
        return;
    }
    tee->SetActive(true);
    // The tee follows the ball only while it is READY; in other states it keeps its last position,
    // so it stays behind when the ball leaves. A ball centre at height 1.0 puts the tee at 1.0 -
    // 0.217 = 0.783.
    if (user->GetBallData().GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY)) {
        tee->transform()->setPosition(ball->transform()->position() -
                                      Vector3{0.0f, TEE_HEIGHTEX, 0.0f});
    }
}
