/*
 * Shows one of six club pictures, chosen by club class and by the analysis switch, and flips that
 * switch on a tap. Button_Update adds up capped real-time steps and redraws only when kRefreshTime
 * is reached. A tap therefore shows in the picture at the next refresh, not at once.
 */
#include "hud/GameModeDlg_ClubAnalysis.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void GameModeDlg_ClubAnalysis::Start() {
    SetActive(m_Mesh, false);
    m_TimePrev = Time::realtimeSinceStartup();
    m_TimeNext = m_TimePrev;
    m_TimeMove = 0.0f;
}

void GameModeDlg_ClubAnalysis::Button_Update() {
    m_TimePrev = m_TimeNext;
    m_TimeNext = Time::realtimeSinceStartup();
    // Button_Update does not run while the button is hidden, so the first step afterwards spans
    // the whole gap. The cap makes 5 s of hiding count as 0.1 s.
    m_TimeMove = std::min(m_TimeNext - m_TimePrev, kMaxStep);
    m_TimeCount += m_TimeMove;
    if (m_TimeCount < kRefreshTime) {
        return;
    }
    m_TimeCount = 0.0f;
    // Both sets are cleared, since the switch or the club may have changed since the last refresh.
    for (std::size_t i = 0; i < m_Image1.size(); ++i) {
        SetActive(m_Image1[i], false);
        SetActive(m_Image2[i], false);
    }
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    // Wedges and any class not named here share the iron picture.
    const std::size_t index = ball.ClubType_Putter()                           ? 2
                              : ball.ClubType_Driver() || ball.ClubType_Wood() ? 0
                                                                               : 1;
    SetActive(GolfDocment::gClubAnalysis.m_Active ? m_Image1[index] : m_Image2[index], true);
}

void GameModeDlg_ClubAnalysis::ButClick() {
    SoundManager::PlayButton(0);
    GolfDocment::gClubAnalysis.m_Active = !GolfDocment::gClubAnalysis.m_Active;
}
