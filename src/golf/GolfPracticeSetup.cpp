/*
 * Prepares players for the practice scenes and answers whether their panels may show. A scene
 * resets its slots with `ResetSlot`, lets `FirstTurn` choose who plays and hands that player to
 * `Ready`, which starts the ball's ready phase. After that `CurrentPlay` and `PanelsShown` only
 * read the shared state and can be called every frame.
 */
#include "golf/GolfPracticeSetup.h"

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "play/GolfAreaCode.h"
#include "play/GolfFunction_UserOrder.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

namespace GolfPracticeSetup {

namespace {

constexpr const char* kExitDialog = "PopExitGame";

}  // namespace

void ResetSlot(GolfUser& user, const SlotStart& start) {
    user.HoleShot_Count = 0;
    user.HoleShot_Score = 0;
    user.m_State = static_cast<int>(_GolfLib::_USER_STATE::NO);
    // Without the flag the player's earlier tee type is kept; only `Tee_Pos` is replaced.
    if (start.whiteTee) {
        user.Tee_Type = static_cast<int>(_GolfLib::_GOLF_TEE::WHITE);
    }
    user.Tee_Pos = start.tee;
    user.m_Level = start.level;
    _GolfLib::GolfBall& ball = user.GetBallData();
    const int none = static_cast<int>(_GolfLib::_GOLF_AREA::NO);
    ball.m_PutPract_ShotPos = start.ball;
    ball.SetClub(start.club);
    // Move, shot and tee-shot records all get the same spot and no area, so nothing measured from
    // them can start at a place from the last game.
    ball.Move_SetData(none, start.ball, 0.0f);
    ball.Shot_SetData(none, start.ball, 0.0f);
    ball.TeeShot_SetArea(none);
    ball.TeeShot_SetPos(start.ball);
    ball.Stop_Clear();
    ball.StopEvent_Clear();
}

GolfUser* FirstTurn(_GolfLib::_GAME_MODE mode) {
    _GolfFunction::GolfFunction_UserOrder().SearchNext(mode, true, -1, 0);
    // The search reports through the shared user data, so the chosen player is read back here. The
    // result can be null and needs a check before it goes to `Ready`.
    return GolfDocment::gUser.UserData_GetPlayUser();
}

void Ready(GolfUser& user) {
    user.GetBallData().SetState(static_cast<int>(_GolfLib::_BALL_STATE::READY));
    // Both are needed: the READY state selects the ball processor's ready branch, and the request
    // makes that branch run its one-time preparation, after which it clears the request.
    user.GetBallData().Event_SetReady(true);
}

void SetShown(const Handle<GameObject>& panel, bool shown) {
    if (GameObject* go = panel.get()) {
        go->SetActive(shown);
    }
}

void OpenExitDialog() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Button(0);
    }
    SceneManager::LoadScene(kExitDialog, LoadSceneMode::Additive);
}

PlayState CurrentPlay() {
    PlayState s;
    s.user = GolfDocment::gUser.UserData_GetPlayUser();
    // The null test comes first, so without a player `ready` is false and the ball is not read.
    // `notArmed` does not depend on a player and can still be true.
    s.ready = s.user != nullptr &&
              s.user->GetBallData().GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY);
    s.notArmed = GolfDocment::m_SenData.m_Ready_State.load() == 0;
    return s;
}

bool PanelsShown(bool needHole) {
    if (needHole && GolfDocment::gCourse.CourseData_GetSelectHole() == nullptr) {
        return false;
    }
    const PlayState s = CurrentPlay();
    return s.user != nullptr && s.ready && s.notArmed && !GolfDocment::gViewDlg.m_Pop_ScoreCard;
}

}  // namespace GolfPracticeSetup
