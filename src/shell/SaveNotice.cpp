/*
 * Polls the save-failure notice each frame and runs a small timer that hides the box again.
 */
#include "shell/SaveNotice.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

void SaveNotice::Start() {
    // The member starts at 0, which would count as showing; -1 marks the box as hidden.
    m_Times = -1.0f;
    if (GameObject* box = m_Box.get()) {
        box->SetActive(false);
    }
}

void SaveNotice::Update() {
    // Without a box the method leaves before Take, so the notice is not consumed.
    GameObject* box = m_Box.get();
    if (box == nullptr) {
        return;
    }
    if (GolfDocment::gSaveNotice.Take()) {
        Text::SetText(m_Text, GolfLangString::MsgBox_SaveFailed(GolfDocment::gPlay.GetLangMode()));
        box->SetActive(true);
        // A new failure while the box is up restarts the full display time.
        m_Times = 0.0f;
        return;
    }
    if (m_Times < 0.0f) {
        return;
    }
    // Real time: the notice also goes away while play is paused or slowed.
    m_Times += Time::unscaledDeltaTime();
    if (m_Times > kShowTime) {
        m_Times = -1.0f;
        box->SetActive(false);
    }
}
