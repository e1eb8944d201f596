/*
 * Offers the replay button while a recording can be watched, testing the shared video, option,
 * game and ball state anew on each update. A tap opens the replay scene on top of the running
 * game.
 */
#include "hud/GameModeDlg_Video.h"

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

using _GolfLib::GolfDocment;

namespace {

constexpr const char* kReplayScene = "PopVideo1";

}  // namespace

void GameModeDlg_Video::Start() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(false);
    }
}

bool GameModeDlg_Video::Shown() {
    const auto& video = GolfDocment::gWebVideo;
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // All conditions must hold together, and the null test has to stay ahead of the ball state it
    // protects.
    return video.m_Active && GolfDocment::gOption.m_Video_Active &&
           GolfDocment::gPlay.m_GameMode.load() == _GolfLib::_GAME_MODE::GATEBALL_PRACTICE1 &&
           user != nullptr &&
           user->m_BallData.m_State == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
           GolfDocment::m_SenData.m_Ready_State.load() == 0 &&
           !GolfDocment::gViewDlg.m_Pop_Video1 && !GolfDocment::gViewDlg.m_Pop_ScoreCard &&
           video.m_RePlay_Active;
}

void GameModeDlg_Video::Update() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(Shown());
    }
}

void GameModeDlg_Video::ButClick_RePlay() {
    // Cleared before the scene loads, so the replay scene finds a replay asked for by hand.
    GolfDocment::gWebVideo.m_RePlay_Auto = false;
    // Additive loading keeps the game scene loaded underneath.
    SceneManager::LoadScene(kReplayScene, LoadSceneMode::Additive);
}
