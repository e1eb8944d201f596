/*
 * Lists the mini-game totals under a title chosen by the game mode, and on OK resets the shared
 * play state for another game. The order in Button_ClickOK matters: hole data and user slots are
 * reset before SearchNext runs, and the ball made ready is that of the user UserData_GetPlayUser
 * gives afterwards.
 */
#include "ui/PopScoreCard2.h"

#include <string>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "play/GolfFunction_UserOrder.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

constexpr UiPopup::LangTable kBoat{"Result", "보트 점수", "ボートゲーム結果", "小船得分结果",
                                   "Result"};
constexpr UiPopup::LangTable kArchery{"Result", "양궁 점수", "標的ゲーム結果", "射箭得分结果",
                                      "Result"};
constexpr UiPopup::LangTable kTotal{"Total Score", "전체 점수 ", "Total Score", "Total Score",
                                    "Total Score"};

// Boat and archery take their titles from the tables above, the two putting modes from
// GolfLangString, and any other mode gets the total score caption.
std::string Title(_GAME_MODE mode, int lang) {
    switch (mode) {
        case _GAME_MODE::MINI_BOAT1:
            return UiPopup::LangText(lang, kBoat);
        case _GAME_MODE::MINI_ARCHERY1:
            return UiPopup::LangText(lang, kArchery);
        case _GAME_MODE::MINI_PUTSHORT:
            return GolfLangString::GameMode_MiniPutShort(lang);
        case _GAME_MODE::MINI_PUTLONG:
            return GolfLangString::GameMode_MiniPutLong(lang);
        default:
            return UiPopup::LangText(lang, kTotal);
    }
}

}  // namespace

// The mini card raises no popup flag.
PopScoreCard2::PopScoreCard2() : UiPopup(kSceneName, nullptr) {}

void PopScoreCard2::Start() {
    Text::SetText(m_Title,
                  Title(GolfDocment::gPlay.m_GameMode.load(), GolfDocment::gPlay.GetLangMode()));
    for (const Handle<GameObject>& row : m_UserMesh) {
        if (GameObject* r = row.get()) {
            r->SetActive(false);
        }
    }
    // Rises only for a playing user, so it never passes slot and stays inside the row arrays.
    // Players in slots 1 and 3 fill rows 0 and 1.
    int next = 0;
    for (int slot = 0; slot < kRows; ++slot) {
        const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(slot);
        if (user == nullptr || !user->m_Enable_Play) {
            continue;
        }
        Text::SetText(m_UserName[next], user->LogIn_NickName);
        Text::SetText(m_UserScore[next], FormatNumber(user->MiniGame_ScoreTotal(), "0"));
        if (GameObject* r = m_UserMesh[next].get()) {
            r->SetActive(true);
        }
        ++next;
    }
}

void PopScoreCard2::Button_ClickOK() {
    SoundManager::PlayButton(0);
    auto& users = GolfDocment::gUser;
    users.ClearHole();
    users.m_UserPlay_Prev = 0;
    users.m_UserPlay_Slot = 0;
    // The clear comes first; in the other order it could wipe what SetRandom has just set.
    GolfDocment::gOption.MiniGame_PutHoleIn_Clear();
    GolfDocment::gOption.MiniGame_PutHoleIn_SetRandom();
    _GolfFunction::GolfFunction_UserOrder().SearchNext(GolfDocment::gPlay.m_GameMode.load(), false,
                                                       -1, 0);
    // Without a play user there is no ball to prepare, and the card just closes.
    if (_GolfLib::GolfUser* user = users.UserData_GetPlayUser()) {
        _GolfLib::GolfBall& ball = user->GetBallData();
        // The state is set before the event flag, so code that reacts to the flag finds the ball
        // in READY.
        ball.SetState(static_cast<int>(_GolfLib::_BALL_STATE::READY));
        ball.m_Event_Ready = true;
    }
    ClosePopup(false);
}
