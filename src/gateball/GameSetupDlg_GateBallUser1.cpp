/*
 * Shows and flips the batting side of the two players in m_PrevSlot and m_NextSlot. The buttons
 * change only the player's m_Batter_Right flag; Update redraws both images and the text from it
 * every frame, so a toggle appears without the button touching a widget.
 */
#include "gateball/GameSetupDlg_GateBallUser1.h"

#include "gateball/GateBallSetupText.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

namespace {

// The slot's record; none for -1 or a number outside the table.
GolfUser* Slot(int slot) {
    return slot >= 0 && slot < 10 ? GolfDocment::gUser.UserData_GetSlot(slot) : nullptr;
}

void ShowSide(int slot, const std::array<Handle<GameObject>, 2>& images, const Handle<Text>& text) {
    const GolfUser* user = Slot(slot);
    if (user == nullptr) {
        // With no player in the slot, the widgets keep whatever they showed last.
        return;
    }
    const bool right = user->m_Batter_Right.load();
    if (GameObject* go = images[0].get()) {
        go->SetActive(right);
    }
    if (GameObject* go = images[1].get()) {
        go->SetActive(!right);
    }
    if (Text* t = text.get()) {
        const int lang = GolfDocment::gPlay.GetLangMode();
        t->setText(right ? GateBallSetupText::Right(lang) : GateBallSetupText::Left(lang));
    }
}

void Toggle(int slot) {
    // The click sounds even when the slot has no player to change.
    SoundManager::PlayButton(0);
    if (GolfUser* user = Slot(slot)) {
        user->m_Batter_Right = !user->m_Batter_Right.load();
    }
}

}  // namespace

void GameSetupDlg_GateBallUser1::Update() {
    ShowSide(m_PrevSlot, m_PrevBack, m_PrevText);
    ShowSide(m_NextSlot, m_NextBack, m_NextText);
}

void GameSetupDlg_GateBallUser1::ButClick_PrevBatter() {
    Toggle(m_PrevSlot);
}

void GameSetupDlg_GateBallUser1::ButClick_NextBatter() {
    Toggle(m_NextSlot);
}
