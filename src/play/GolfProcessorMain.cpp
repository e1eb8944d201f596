/*
 * Measures the real time between updates, publishes the capped step in gPlay, then decides by view
 * mode whether a back press counts. The count lives in the shared gAndroid.m_BackCount, and Awake
 * must set the clock before the first Update.
 */
#include "play/GolfProcessorMain.h"

#include <algorithm>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfViewMode.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

namespace {
constexpr const char* kExitScene = "PopExitGame";
}  // namespace

void GolfProcessorMain::Awake() {
    // Equal stamps make the first step run from Awake and not from the start of the program.
    m_TimePrev = Time::realtimeSinceStartup();
    m_TimeNext = m_TimePrev;
    m_TimeMove = 0.0f;
}

void GolfProcessorMain::Update() {
    m_TimePrev = m_TimeNext;
    m_TimeNext = Time::realtimeSinceStartup();
    // A stall of 1.2 s advances the timers by 0.3 s, so they can't jump far ahead in one frame.
    m_TimeMove = std::min(m_TimeNext - m_TimePrev, kTimeMoveMax);
    GolfDocment::gPlay.m_TimeMove = m_TimeMove;

    int& backCount = GolfDocment::gAndroid.m_BackCount;
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _VIEW_MODE::SELECT:
            if (GolfDocment::gViewDlg.m_Pop_GameExit) {
                backCount = 0;
            } else if (Input::GetBackKeyDown()) {
                CountBackPress();
            }
            break;
        case _VIEW_MODE::PLAY:
            if (!PlayBackKeyAllowed()) {
                // One frame in which the key is not allowed forgets the first press. Both presses
                // must fall in the same ready spell, though no time limit applies between them.
                backCount = 0;
            } else if (Input::GetBackKeyDown()) {
                CountBackPress();
            }
            break;
        default:
            break;
    }
}

void GolfProcessorMain::CountBackPress() {
    int& backCount = GolfDocment::gAndroid.m_BackCount;
    backCount += 1;
    if (backCount > 1) {
        // Cleared before loading, so the next exit needs two new presses. Additive loading keeps
        // the current scene underneath.
        backCount = 0;
        // An unknown scene is refused with a log line by the scene manager.
        SceneManager::LoadScene(kExitScene, LoadSceneMode::Additive);
    }
}

bool GolfProcessorMain::PlayBackKeyAllowed() {
    const _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    if (dlg.m_Pop_Loading2 || dlg.m_Pop_GameExit || dlg.m_Pop_ScoreCard || dlg.m_Pop_Mulligan ||
        dlg.m_Pop_AngleCorrection1 || dlg.m_Pop_ClubSelect || dlg.m_Pop_Info01 ||
        dlg.m_PopOpiton_Type01 || dlg.m_Pop_BlueTooth1) {
        return false;
    }
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    return user != nullptr &&
           user->GetBallData().GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
           GolfDocment::m_SenData.m_Ready_State.load() == 0;
}
