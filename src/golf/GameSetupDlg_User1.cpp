/*
 * Shows one player's record in a setup row and lets the buttons edit it. The button methods write
 * straight into the record of slot `m_SlotNum` and leave the widgets alone. Update reads the
 * record back every frame and moves the highlights, so a click shows at the next Update. Awake
 * does what depends on the language and game mode, which is why neither is looked at again
 * afterwards.
 */
#include "golf/GameSetupDlg_User1.h"

#include <string>

#include "golf/GolfSetupRules.h"
#include "golf/GolfSetupText.h"
#include "model/GolfDocment.h"
#include "model/GolfLevel.h"
#include "model/GolfTee.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::_GOLF_LEVEL;
using _GolfLib::_GOLF_TEE;
using _GolfLib::GolfDocment;

void GameSetupDlg_User1::Awake() {
    const std::array<std::string, 3> levels =
        GolfSetupText::Levels(GolfDocment::gPlay.GetLangMode());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Text::SetText(m_LevelStr[i], levels[i]);
    }
    if (GolfSetupRules::NoTeeMode()) {
        for (const Handle<GameObject>& mark : m_TeeObj) {
            if (GameObject* go = mark.get()) {
                go->SetActive(false);
            }
        }
        if (GameObject* sel = m_TeeSel.get()) {
            sel->SetActive(false);
        }
    }
}

void GameSetupDlg_User1::Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(m_SlotNum);
    // Without a player in the slot, the row keeps what it last showed.
    if (user == nullptr) {
        return;
    }
    if (GameObject* mark = m_Enable[1].get()) {
        mark->SetActive(user->Enable_GetPlay());
    }
    for (const Handle<Text>& name : m_Player) {
        Text::SetText(name, user->LogIn_NickName);
    }
    GolfSetupRules::MoveOnto(m_BatSel, m_BatObj[user->m_Batter_Right ? 0 : 1].get());
    const int tee = user->Tee_Type;
    // Any tee that is neither RED nor WHITE puts the highlight on the third mark.
    const int teeMark = tee == static_cast<int>(_GOLF_TEE::RED)     ? 0
                        : tee == static_cast<int>(_GOLF_TEE::WHITE) ? 1
                                                                    : 2;
    GolfSetupRules::MoveOnto(m_TeeSel, m_TeeObj[teeMark].get());
    const int level = user->m_Level;
    // The level is used as an index into the captions, so a value outside them leaves the
    // highlight where it was.
    if (level >= 0 && level < static_cast<int>(m_LevelStr.size())) {
        const Text* caption = m_LevelStr[level].get();
        GolfSetupRules::MoveOnto(m_LevelSel, caption != nullptr ? caption->gameObject() : nullptr);
    }
}

void GameSetupDlg_User1::ButClick_Enable() {
    SoundManager::PlayButton(0);
    _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(m_SlotNum);
    if (user == nullptr) {
        return;
    }
    user->Enable_SetPlay(!user->Enable_GetPlay());
    // The toggle is done first and counted afterwards. Switching off the last playing player gives
    // a count of 0, so that player is switched on again; with two playing, the count is 1 and the
    // change stands.
    if (GolfDocment::gUser.UserData_GetEnableStateCount() == 0) {
        user->Enable_SetPlay(true);
    }
}

void GameSetupDlg_User1::ButClick_Batter(int right) {
    SoundManager::PlayButton(0);
    if (_GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(m_SlotNum)) {
        // Stored as a plain yes or no, which Update turns into mark 0 for right-handed and 1 for
        // left-handed.
        user->m_Batter_Right = right != 0;
    }
}

void GameSetupDlg_User1::ButClick_Level(int level) {
    SoundManager::PlayButton(0);
    if (_GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(m_SlotNum)) {
        user->m_Level = LevelOfArgument(level);
    }
}

void GameSetupDlg_User1::ButClick_TeeType(int tee) {
    SoundManager::PlayButton(0);
    if (_GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(m_SlotNum)) {
        user->Tee_Type = TeeOfArgument(tee);
    }
}

int GameSetupDlg_User1::TeeOfArgument(int tee) {
    // Buttons pass a position in the row, which is translated to the enum value here; 2, 7 and -1
    // all give BLUE.
    if (tee == 0) {
        return static_cast<int>(_GOLF_TEE::RED);
    }
    return static_cast<int>(tee == 1 ? _GOLF_TEE::WHITE : _GOLF_TEE::BLUE);
}

int GameSetupDlg_User1::LevelOfArgument(int level) {
    // 0 and 1 are stored as they come, while 2, 5 or -1 all become PRO.
    return level == 0 || level == 1 ? level : static_cast<int>(_GOLF_LEVEL::PRO);
}
