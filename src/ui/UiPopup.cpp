/*
 * Shared steps for dialogs. The flag is a pointer to member applied to the one gViewDlg, so this
 * code serves popups with different flags, and a null flag makes raising and lowering do nothing.
 */
#include "ui/UiPopup.h"

#include <span>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

// The span leaves out table[0], so its index 0 is language 1: langMode 3 reads table[3].
std::string UiPopup::LangText(int langMode, const LangTable& table) {
    return _GolfLib::GolfLangString::Select(langMode, table[0],
                                            std::span<const std::string_view>(table).subspan(1));
}

void UiPopup::OnDestroy() {
    if (m_Flag != nullptr) {
        GolfDocment::gViewDlg.*m_Flag = false;
    }
}

void UiPopup::RaiseFlag() {
    if (m_Flag != nullptr) {
        GolfDocment::gViewDlg.*m_Flag = true;
    }
}

void UiPopup::ClosePopup(bool click) {
    if (click) {
        SoundManager::PlayButton(0);
    }
    // The flag isn't lowered here; OnDestroy does that.
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(m_SceneName);
}

void UiPopup::ReturnToMainMenu() {
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    GolfDocment::gPlay.m_GameMode = _GolfLib::_GAME_MODE::NO;
    SceneManager::LoadScene(kMainMenuScene);
}
