/*
 * Asks whether to leave and acts on the answer. Direct clicks and named messages reach the same
 * two handlers, and what Yes does depends on the view mode at the moment of the click.
 */
#include "ui/PopExitGame.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/os/PlatformInfo.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

PopExitGame::PopExitGame() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_GameExit) {}

void PopExitGame::Start() {
    RaiseFlag();
    GolfDocment::gPlay.m_GameExit_KeyNum = 1;  // the sensor keys start on No
    SetLangText();
    // Each opening starts the count from 0 again, so earlier counts do not carry over.
    GolfDocment::gAndroid.m_BackCount = 0;
}

void PopExitGame::Update() {
    SenKey_Update();
}

void PopExitGame::OnMessage(const std::string& name, const std::string& /*argument*/) {
    // The names must match exactly; other messages are ignored.
    if (name == "Button_ClickYes") {
        Button_ClickYes();
    } else if (name == "Button_ClickNo") {
        Button_ClickNo();
    }
}

void PopExitGame::SetLangText() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_MsgText, GolfLangString::MsgBox_PlayGameExit(lang));
    Text::SetText(m_ButYes, GolfLangString::But_YesNo(lang, true));
    Text::SetText(m_ButNo, GolfLangString::But_YesNo(lang, false));
}

void PopExitGame::SenKey_Update() {
    if (GameObject* mesh = m_KeyMesh.get()) {
        // Repeated every frame, so a highlight switched on elsewhere is hidden again at the next
        // Update.
        mesh->SetActive(false);
    }
}

void PopExitGame::Button_ClickYes() {
    SoundManager::PlayButton(0);
    // Only SELECT quits; the return below keeps ReturnToMainMenu from running as well.
    if (GolfDocment::gPlay.m_ViewMode == _GolfLib::_VIEW_MODE::SELECT) {
        // Nothing is saved or disconnected: settings were saved when they changed, and the
        // frame loop stops every thread before the process ends.
        PlatformInfo::RequestQuit(0);
        return;
    }
    ReturnToMainMenu();
}

void PopExitGame::Button_ClickNo() {
    ClosePopup();
}
