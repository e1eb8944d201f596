/*
 * Shows the play user's batting side as a letter and flips it on a tap. ButClick changes only the
 * user's flag; Button_Update reads it back in the next frame the button is shown.
 */
#include "hud/GameModeDlg_Batter.h"

#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void GameModeDlg_Batter::Start() {
    for (const Handle<GameObject>& image : m_BatImg) {
        SetActive(image, false);
    }
}

void GameModeDlg_Batter::Button_Update() {
    // Without a play user the last letter stays.
    if (const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        Text::SetText(m_Text, user->m_Batter_Right.load() ? "R" : "L");
    }
}

void GameModeDlg_Batter::ButClick() {
    SoundManager::PlayButton(0);
    if (_GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        user->m_Batter_Right = !user->m_Batter_Right.load();
    }
}
