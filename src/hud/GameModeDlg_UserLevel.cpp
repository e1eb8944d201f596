/*
 * Reads the play user's level for display and changes it on a tap. The two share only the user's
 * level value, so a new level appears at the next update.
 */
#include "hud/GameModeDlg_UserLevel.h"

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void GameModeDlg_UserLevel::Start() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(false);
    }
}

void GameModeDlg_UserLevel::Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // The user is tested first because the next condition reads the ball through it.
    const bool show = user != nullptr &&
                      user->m_BallData.m_State == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
                      GolfDocment::m_SenData.m_Ready_State.load() == 0 &&
                      !GolfDocment::gViewDlg.m_Pop_ScoreCard;
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(show);
    }
    if (show) {
        const int level = user->m_Level.load();
        // A level other than 0 or 1 reads LV.3.
        Text::SetText(m_LevelCap, level == 0 ? "LV.1" : level == 1 ? "LV.2" : "LV.3");
    }
}

void GameModeDlg_UserLevel::ButClick_LevelChange() {
    SoundManager::PlayButton(0);
    _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    const int level = user->m_Level.load();
    // Cycles 0, 1, 2 and back to 0. A value outside that range, such as 5, becomes 2, which
    // matches the LV.3 already shown.
    user->m_Level = level == 0 ? 1 : level == 1 ? 2 : level == 2 ? 0 : 2;
}
