/*
 * Slides a panel body in and out as its show rule changes. Start hides the body and records its
 * rest and hidden positions. Each Update first evaluates the rule, then moves the slide on, and
 * finally refreshes the contents if the body is active. The rule and the slide are joined by
 * m_MeshShow, which gives the direction, and m_AniUse, which says a slide is running and also
 * blocks taps.
 */
#include "hud/GameModeDlg_Panel.h"

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void GameModeDlg_Panel::Start() {
    Mesh_Init();
    Ani_Init();
    Panel_Init();
}

void GameModeDlg_Panel::Mesh_Init() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(false);
    }
    m_MeshShow = false;
}

void GameModeDlg_Panel::Update() {
    Panel_Show();
    Ani_Update(GolfDocment::gPlay.m_TimeMove);
    // Tested after the slide step, which may have just activated the body, so the contents are
    // refreshed in the first frame of a slide-in.
    GameObject* mesh = m_Mesh.get();
    if (mesh != nullptr && mesh->activeSelf()) {
        Panel_Refresh();
    }
}

// Takes the body's present position as the rest position, so it must run while the body is at
// rest; in mid-slide it would record a place on the way.
void GameModeDlg_Panel::Ani_Init() {
    m_AniTimes = 0.0f;
    m_AniUse = false;
    if (GameObject* mesh = m_Mesh.get()) {
        m_AniPos[0] = mesh->transform()->localPosition();
    }
    m_AniPos[1] = m_AniPos[0] + SlideOffset();
}

void GameModeDlg_Panel::Mesh_Update() {
    const bool show = Mesh_CheckShow();
    // Acts on a change alone. A change during a slide restarts the clock, and the new slide begins
    // at its own end position, not where the body is.
    if (show != m_MeshShow) {
        m_AniTimes = 0.0f;
        m_AniUse = true;
        m_MeshShow = show;
    }
}

void GameModeDlg_Panel::Ani_Update(float dt) {
    if (!m_AniUse) {
        return;
    }
    m_AniTimes += dt;
    const Vector3 from = m_MeshShow ? m_AniPos[1] : m_AniPos[0];
    const Vector3 to = m_MeshShow ? m_AniPos[0] : m_AniPos[1];
    GameObject* mesh = m_Mesh.get();
    if (mesh != nullptr) {
        // The body stays active while sliding out too, otherwise the movement would not be seen;
        // it is switched off when the slide ends.
        mesh->SetActive(true);
        mesh->transform()->setLocalPosition(from + (to - from) * m_AniTimes);
    }
    // The last step may pass the target, as 1.02 s gives 1.02 of the way, so the body is then set
    // exactly on it.
    if (m_AniTimes > 1.0f) {
        m_AniTimes = 0.0f;
        m_AniUse = false;
        if (mesh != nullptr) {
            mesh->SetActive(m_MeshShow);
            mesh->transform()->setLocalPosition(to);
        }
    }
}

// A missing play user gives false before any of the user's fields are read.
bool GameModeDlg_Panel::PlayReady(bool allowComputer) {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    return user != nullptr && (allowComputer || !user->m_AI_State) &&
           user->m_BallData.m_State == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
           GolfDocment::m_SenData.m_Ready_State.load() == 0 &&
           !GolfDocment::gViewDlg.m_Pop_ScoreCard && !GolfDocment::gObjectMgr.m_Cam_IntroUse;
}

bool GameModeDlg_Panel::TapBegin() const {
    if (m_AniUse) {
        return false;
    }
    SoundManager::PlayButton(0);
    return true;
}

void GameModeDlg_Panel::OpenScene(const char* scene) {
    if (SceneManager::IsRegistered(scene)) {
        SceneManager::LoadScene(scene, LoadSceneMode::Additive);
    }
}
