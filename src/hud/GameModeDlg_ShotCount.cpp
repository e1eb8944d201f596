/*
 * Writes the caption once at start and the stroke count on every frame.
 */
#include "hud/GameModeDlg_ShotCount.h"

#include <string>

#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

void GameModeDlg_ShotCount::Start() {
    Text::SetText(m_ShotCap, GolfLangString::Select(GolfDocment::gPlay.GetLangMode(), "Count",
                                                    {"샷수", "打数", "杆数", "計數"}));
}

void GameModeDlg_ShotCount::Update() {
    // Without a play user the text is left alone, so the last count stays visible.
    if (const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        Text::SetText(m_ShotNum, std::to_string(user->HoleShot_Count));
    }
}
