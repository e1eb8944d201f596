/*
 * Shows the court choice and stores it. A click writes the hole selection and the court type, and
 * Update reads the selection back each frame to build the size caption, so the two meet only
 * through the shared document.
 */
#include "gateball/GameSetup_GateBallField01.h"

#include "gateball/GateBallSetupText.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void GameSetup_GateBallField01::Awake() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    if (Text* list = m_FieldList_Cap.get()) {
        list->setText(GateBallSetupText::List(lang));
    }
    if (Text* prev = m_Button_Cap[0].get()) {
        prev->setText(GateBallSetupText::Prev(lang));
    }
    if (Text* next = m_Button_Cap[1].get()) {
        next->setText(GateBallSetupText::Next(lang));
    }
}

void GameSetup_GateBallField01::Update() {
    if (Text* info = m_FieldInfo_Cap.get()) {
        // Rewritten each frame, so the caption follows a new hole selection or language without
        // being told.
        info->setText(
            FieldInfoText(GolfDocment::gCourse.Hole_GetSelect(), GolfDocment::gPlay.GetLangMode()));
    }
}

std::string GameSetup_GateBallField01::FieldInfoText(int holeSelect, int langMode) {
    // The + binds tighter than ?:, so only the small court gets the word for standard: selection 1
    // gives "25 X 20", selection 0 gives "20 X 15" plus that word.
    return holeSelect != 0 ? "25 X 20" : "20 X 15" + GateBallSetupText::Standard(langMode);
}

void GameSetup_GateBallField01::ButClick_FieldNum(int court) {
    SoundManager::PlayButton(0);
    GolfDocment::gCourse.Hole_SetSelect(court);
    // The type is reduced to 0 or 1, while the hole selection above is handed the number as it
    // came.
    GolfDocment::gPlay.m_GateBall_CourtType = court != 0 ? 1 : 0;
    GameObject* marker = m_FieldList_Sel.get();
    // The range test comes before the array access; a number other than 0 or 1 leaves the marker
    // where it is.
    const GameObject* button = court >= 0 && court < 2 ? m_FieldList_But[court].get() : nullptr;
    if (marker != nullptr && button != nullptr) {
        marker->transform()->setPosition(button->transform()->position());
    }
}
