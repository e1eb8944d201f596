/*
 * Gives the putting scenes a common start for their players and a common panel rule. A derived
 * scene calls User_Init from its own Awake, and the inherited Update then applies Dialog_Update
 * each frame. User_Init needs a selected hole; without one no slot is reset and no turn starts.
 */
#include "golf/GamePlay_MiniPut.h"

#include "golf/GolfPracticeSetup.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfLevel.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "play/GolfFunction_BallDrop.h"

using _GolfLib::GolfDocment;
using GolfPracticeSetup::SetShown;

void GamePlay_MiniPut::User_Init() {
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    if (hole == nullptr) {
        return;
    }
    const Vector3 tee = hole->ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE);
    for (int s = 0; s < GolfPracticeSetup::kSlots; ++s) {
        if (_GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s)) {
            GolfPracticeSetup::ResetSlot(*user,
                                         {.tee = tee,
                                          .ball = tee,
                                          .level = static_cast<int>(_GolfLib::_GOLF_LEVEL::LOW),
                                          .club = static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER)});
            // Without these two calls the points of an earlier game would carry over into the new
            // one.
            user->MiniGame_ResultClear();
            user->MiniGame_ScoreClear();
        }
    }
    const _GolfLib::_GAME_MODE mode = GolfDocment::gPlay.m_GameMode;
    if (_GolfLib::GolfUser* user = GolfPracticeSetup::FirstTurn(mode)) {
        // The drop comes before Ready so that the turn opens with the ball already set up.
        _GolfFunction::GolfFunction_BallDrop().Setup(mode, hole, user);
        GolfPracticeSetup::Ready(*user);
    }
}

void GamePlay_MiniPut::Dialog_Update() {
    const GolfPracticeSetup::PlayState s = GolfPracticeSetup::CurrentPlay();
    if (s.user == nullptr) {
        return;
    }
    // The distance panel is left out, so it keeps the state the derived scene gave it.
    for (const Handle<GameObject>* panel : {&m_DlgMode, &m_DlgClub, &m_DlgHitMode, &m_DlgBatter}) {
        SetShown(*panel, s.ready);
    }
    // Arming the swing hides these two, while the panels above stay as long as the ball is ready.
    SetShown(m_DlgSpeed, s.ready && s.notArmed);
    SetShown(m_DlgExit, s.ready && s.notArmed);
}

void GamePlay_MiniPut::ButClick_Exit() {
    GolfPracticeSetup::OpenExitDialog();
}
