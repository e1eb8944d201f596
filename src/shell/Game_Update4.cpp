/*
 * Sums frame times in Update and, past kLoadTime, sets the view and game modes before asking for
 * the scene that follows.
 */
#include "shell/Game_Update4.h"

#include "model/GolfDocment.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

void Game_Update4::Update() {
    m_LoadTimes += Time::deltaTime();
    if (m_LoadTimes > kLoadTime) {
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::NO;
        SceneManager::LoadScene(kNextScene);
    }
}
