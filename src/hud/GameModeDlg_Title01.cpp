/*
 * Keeps two captions current at different rates: the team totals on a timer, the game clock
 * whenever its whole second changes. The clock area is switched once at setup, and its active
 * state then tells the refresh whether to work. The score button opens the score card first and
 * then disarms a waiting swing, so that no shot starts behind it.
 */
#include "hud/GameModeDlg_Title01.h"

#include <chrono>
#include <cmath>

#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/os/SleepService.h"
#include "platform/widgets/Text.h"
#include "sensor/BT_ManagerScript.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

namespace {

constexpr float kScoreRefresh = 2.0f;  // s between total refreshes
constexpr int kSlots = 10;

bool GameClockOn() {
    // The game clock counts only together with the shot clock; a game limit alone does not show
    // it.
    return GolfDocment::gOption.m_GateBall_TimeUser != 0 &&
           GolfDocment::gOption.m_GateBall_TimeGame != 0;
}

}  // namespace

void GameModeDlg_Title01::Panel_Init() {
    Score_Init();
    TimeGame_Init();
}

void GameModeDlg_Title01::Panel_Refresh() {
    Score_Update();
    TimeGame_Update();
}

void GameModeDlg_Title01::TimeGame_Init() {
    if (GameObject* area = m_TimeGameMesh.get()) {
        area->SetActive(GameClockOn());
    }
}

void GameModeDlg_Title01::Score_Update() {
    m_ScoreTimes += GolfDocment::gPlay.m_TimeMove;
    // The timer starts at 0, so the first totals appear after 2 s of play time, not at once.
    if (m_ScoreTimes < kScoreRefresh) {
        return;
    }
    int totals[2] = {0, 0};
    for (int slot = 0; slot < kSlots; ++slot) {
        if (const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(slot)) {
            // The slot's parity picks the team, and empty slots add nothing. Totals of 5 and 12
            // read 05 : 12.
            totals[slot % 2] += user->m_GateBall_ScoreTotal;
        }
    }
    m_ScoreTimes = 0.0f;
    Text::SetText(m_ScoreCap,
                  FormatNumber(totals[0], "00") + " : " + FormatNumber(totals[1], "00"));
}

void GameModeDlg_Title01::TimeGame_Update() {
    GameObject* area = m_TimeGameMesh.get();
    if (area == nullptr || !area->activeSelf()) {
        return;
    }
    // The limit is in minutes and the count in seconds: 10 minutes with 59.5 s played leave 540.5
    // s, cut to 540 and shown as 09 : 00.
    const float left = GolfDocment::gOption.m_GateBall_TimeGame * 60.0f -
                       GolfDocment::gPlay.m_GateBall_TimeGameCount;
    const int seconds = static_cast<int>(std::trunc(std::max(left, 0.0f)));
    // The text is rewritten only when the second changes. The initial -1 cannot match, because the
    // value is never below 0.
    if (seconds == m_TimeGameShown) {
        return;
    }
    m_TimeGameShown = seconds;
    Text::SetText(m_TimeGameCap,
                  FormatNumber(seconds / 60, "00") + " : " + FormatNumber(seconds % 60, "00"));
}

void GameModeDlg_Title01::ButClick_Score() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // Ignored during the slide and the computer's turn, so a tap cannot disturb either.
    if (m_AniUse || user == nullptr || user->m_AI_State) {
        return;
    }
    SoundManager::PlayButton(0);
    OpenScene("PopScoreCard3");
    auto& senData = GolfDocment::m_SenData;
    // With no swing armed, opening the score card is all there is to do.
    if (senData.m_Ready_State.load() == 0) {
        return;
    }
    // Without a sensor link there is nothing to stop; the armed state is still dropped.
    if (BT_ManagerScript* link = GolfDocment::m_SenMgr.get()) {
        link->StopMotionData();
        SleepService::Sleep(std::chrono::milliseconds(20));
        link->SetReadyLED_Off();
    }
    senData.Ready_Disarm();
}
