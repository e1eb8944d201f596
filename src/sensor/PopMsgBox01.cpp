/*
 * Runs the blinking low-battery notice: Start raises the shared flag and fills the texts, Update
 * drives the blink, and the button closes the scene, with OnDestroy lowering the flag.
 */
#include "sensor/PopMsgBox01.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"
#include "sensor/SensorLangString.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void PopMsgBox01::Start() {
    GolfDocment::gViewDlg.m_Pop_MsgBox01 = true;
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_MsgText, SensorLangString::MsgBox01_LowBattery(lang));
    Text::SetText(m_ButText, _GolfLib::GolfLangString::But_OkCancel(lang, true));
}

void PopMsgBox01::Update() {
    MsgText_Update();
}

void PopMsgBox01::OnDestroy() {
    GolfDocment::gViewDlg.m_Pop_MsgBox01 = false;
}

void PopMsgBox01::MsgText_Update() {
    m_MsgTimes += Time::unscaledDeltaTime();
    // Without a panel only the switching is skipped; the clock still runs.
    if (GameObject* panel = m_MsgMesh.get()) {
        panel->SetActive(m_MsgTimes < kShowTime);
    }
    // Subtracting keeps the overshoot, so the rhythm does not drift: 1.02 hides the panel in this
    // frame and leaves 0.02, which shows it in the next.
    if (m_MsgTimes > kWrap) {
        m_MsgTimes -= kWrap;
    }
}

void PopMsgBox01::ButClick_Exit() {
    SoundManager::PlayButton(0);
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(kSceneName);
}
