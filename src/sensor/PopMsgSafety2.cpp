/*
 * Shows the sensor-play choice and stores the answer in the shared options, which are saved before
 * the popup's object is destroyed and its scene unloaded.
 */
#include "sensor/PopMsgSafety2.h"

#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Text.h"
#include "sensor/SensorLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void PopMsgSafety2::Start() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    std::string message;
    // The pieces carry their own line breaks, so they are joined without a separator.
    for (int piece = 0; piece < kPieces; ++piece) {
        message += SensorLangString::Safety2_Message(piece, lang);
    }
    Text::SetText(m_MsgLine, message);
    Text::SetText(m_ButCap[0], SensorLangString::Safety2_Button(0, lang));
    Text::SetText(m_ButCap[1], SensorLangString::Safety2_Button(1, lang));
    GolfDocment::gViewDlg.m_Pop_MsgSafety2 = true;
    // The file is written only when the flag was still set, so later openings save nothing here.
    if (GolfDocment::gOption.m_MsgSafety2) {
        GolfDocment::gOption.m_MsgSafety2 = false;
        GolfDocment::gOption.FileSave();
    }
}

void PopMsgSafety2::OnDestroy() {
    GolfDocment::gViewDlg.m_Pop_MsgSafety2 = false;
}

// The choice is not the caption index: caption 0 names the sensors button, while choice 0 switches
// sensor play off.
void PopMsgSafety2::ButClick_SenPlay(int choice) {
    SoundManager::PlayButton(0);
    // The supervisor's next pass acts on it: switched off, the active sensor is let go.
    GolfDocment::gOption.m_BlueTooth_LinkPlay = choice != 0;
    GolfDocment::gOption.FileSave();
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(kSceneName);
}
