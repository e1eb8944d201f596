/*
 * Passes the game's named calls to the activity host and brings the host's answers back as
 * messages. Static callers go through the handle in GolfDocment, while Call does the logging and
 * forwarding for one bridge. Answers travel the other way, when the frame hook registered by the
 * constructor runs DeliverAnswers on the bridge stored in the document.
 */
#include "shell/ActivityBridge.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "shell/ActivityAnswerPump.h"

using _GolfLib::GolfDocment;

ActivityBridge::ActivityBridge() : ActivityBridge(ActivityBridgeHost::Options{}) {}

ActivityBridge::ActivityBridge(ActivityBridgeHost::Options options)
    : m_Host(std::make_unique<ActivityBridgeHost>(std::move(options))) {
    ActivityAnswerPump::Register();
}

// A new bridge is not stored here. Until the caller stores it, another call creates a second one,
// and the frame hook reaches neither.
std::shared_ptr<ActivityBridge> ActivityBridge::CurrentActivity() {
    if (GolfDocment::m_AndroidJavaObject) {
        return GolfDocment::m_AndroidJavaObject;
    }
    return std::make_shared<ActivityBridge>();
}

void ActivityBridge::Call(const std::string& method, const std::string& argument) {
    // Dropping the oldest entry before adding keeps the log at no more than 64.
    if (m_Calls.size() >= kCallLogSize) {
        m_Calls.erase(m_Calls.begin());
    }
    m_Calls.emplace_back(method, argument);
    m_Host->Call(method, argument);
}

bool ActivityBridge::CallActivity(const std::string& method, const std::string& argument) {
    // The local copy keeps the bridge alive even if the handle is reset during the call.
    const std::shared_ptr<ActivityBridge> activity = GolfDocment::m_AndroidJavaObject;
    if (!activity) {
        return false;
    }
    activity->Call(method, argument);
    return true;
}

bool ActivityBridge::Speak(const std::string& language, const std::string& phrase) {
    if (!GolfDocment::m_AndroidJavaObject) {
        return false;
    }
    // Pitch, rate and language go first so that they are in place when TTS_Play arrives.
    CallActivity("TTS_Pitch", "10");
    CallActivity("TTS_SpeechRate", "9");
    CallActivity("TTS_SetLang", language);
    CallActivity("TTS_Play", phrase);
    return true;
}

std::string ActivityBridge::SpeechLanguage(int langMode, bool traditionalOwn) {
    switch (langMode) {
        case 1:
            return "KOREAN";
        case 2:
            return "JAPANESE";
        case 3:
            return "SIMPLIFIED_CHINESE";
        case 4:
            return traditionalOwn ? "TRADITIONAL_CHINESE" : "US";
        default:
            return "US";
    }
}

void ActivityBridge::DeliverAnswers() {
    for (const ActivityBridgeHost::Answer& answer : m_Host->TakeAnswers()) {
        // Looked up again for each answer, because handling one may remove the receiver.
        if (GameObject* receiver = GameObject::Find(kAnswerReceiver)) {
            receiver->SendMessage(answer.method, answer.argument);
        }
    }
}
