/*
 * Fills the mini games' player table. Start writes the three captions once in the language set at
 * that moment, and Update rebuilds the rows from the user slots on each frame the dialog is shown,
 * so a player who joins or drops out is picked up without an event.
 */
#include "golf/GamePlay_MiniUsers1.h"

#include "golf/GamePlay_MiniUser1.h"
#include "golf/GolfPracticeSetup.h"
#include "model/GolfDocment.h"
#include "model/GolfLangMode.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

void GamePlay_MiniUsers1::Start() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_ColumnCap[0], GolfLangString::Name(lang));
    Text::SetText(m_ColumnCap[1], lang == static_cast<int>(_GolfLib::_LANG_MODE::JAPAN)
                                      ? std::string("打数")
                                      : GolfLangString::Shot(lang));
    Text::SetText(m_ColumnCap[2], GolfLangString::Score(lang));
}

void GamePlay_MiniUsers1::Update() {
    const bool shown = GolfPracticeSetup::PanelsShown(true);
    GolfPracticeSetup::SetShown(m_Dialog, shown);
    if (!shown) {
        return;
    }
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    std::size_t row = 0;
    for (int s = 0; s < kRows; ++s) {
        const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s);
        if (user == nullptr || !user->m_Enable_Play) {
            continue;
        }
        // Rows close up over idle slots: with slots 0 and 2 playing, they take rows 0 and 1. The
        // index advances even when the handle is empty, so later players keep their rows.
        GameObject* object = m_Users[row++].get();
        if (object == nullptr) {
            continue;
        }
        object->SetActive(true);
        if (auto* line = object->GetComponent<GamePlay_MiniUser1>()) {
            line->Setup(hole, user);
        }
    }
    for (; row < m_Users.size(); ++row) {
        GolfPracticeSetup::SetShown(m_Users[row], false);
    }
}
