/*
 * Builds the practice caption from the language and the player's shot count on each refresh. The
 * clear button resets the shared data behind it, and the caption follows at the next refresh.
 */
#include "hud/GameModeDlg_Title02.h"

#include <string>

#include "hud/HudReadout.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

void GameModeDlg_Title02::ShotCount_Init() {
    Text::SetText(m_ShotCount, "");
}

void GameModeDlg_Title02::ShotCount_Update() {
    std::string caption = GolfLangString::Select(
        HudReadout::Lang(), "PRACTICE : ", {"연습장 : ", "練習場 : ", "实践 : ", "實踐 : "});
    // Without a player the caption stands without a number.
    if (const _GolfLib::GolfUser* user = HudReadout::PlayUser()) {
        // Shot 99 is followed by 0, and shot 123 reads 23; the stored count itself is not cut.
        caption += std::to_string(user->HoleShot_Count % 100);
    }
    Text::SetText(m_ShotCount, caption);
}

void GameModeDlg_Title02::ButClick_ShotClear() {
    SoundManager::PlayButton(0);
    if (_GolfLib::GolfUser* user = HudReadout::PlayUser()) {
        user->HoleShot_Count = 0;
    }
    GolfDocment::gTempMgr.PutResult_ListClear();
}
