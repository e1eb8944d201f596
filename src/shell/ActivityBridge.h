#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/os/ActivityBridgeHost.h"

// The app's own activity as the game calls it: methods by name with one text argument, on the
// main thread, without waiting and without a result (the host in platform/os does the work).
// The update scene obtains it once (CurrentActivity) and keeps it in
// GolfDocment::m_AndroidJavaObject; every call of the game goes through CallActivity, which
// skips the call while that handle is none (development host, or before the update scene).
//
// The activity answers some calls later ("VersionCode"): at the start of each frame the
// answers are sent by name to the object kAnswerReceiver, the update scene's controller
// object, as a message with one text argument (GameObject::SendMessage); an answer with no
// such object active is dropped.
class ActivityBridge {
  public:
    static constexpr std::string_view kAnswerReceiver = "Game_Update";
    static constexpr std::size_t kCallLogSize = 64;

    ActivityBridge();
    explicit ActivityBridge(ActivityBridgeHost::Options options);
    ActivityBridge(const ActivityBridge&) = delete;
    ActivityBridge& operator=(const ActivityBridge&) = delete;

    // The activity the document holds, else a new one (which the caller stores there).
    static std::shared_ptr<ActivityBridge> CurrentActivity();

    // One call by name; unknown names are ignored by the activity.
    void Call(const std::string& method, const std::string& argument);
    // A call on the document's activity; false (skipped) when there is none.
    static bool CallActivity(const std::string& method, const std::string& argument);
    // A spoken phrase: "TTS_Pitch" "10", "TTS_SpeechRate" "9", "TTS_SetLang" with `language`,
    // "TTS_Play" with the phrase, in this order; all skipped (false) without an activity.
    static bool Speak(const std::string& language, const std::string& phrase);
    // The "TTS_SetLang" name of an interface language: 1 "KOREAN", 2 "JAPANESE",
    // 3 "SIMPLIFIED_CHINESE", 4 "TRADITIONAL_CHINESE" when traditionalOwn (the gateball result
    // speech) else "US"; "US" for every other mode.
    static std::string SpeechLanguage(int langMode, bool traditionalOwn);

    // Sends the activity's answers to kAnswerReceiver (done by the frame hook).
    void DeliverAnswers();

    // The last kCallLogSize calls, oldest first (diagnostics and tests).
    const std::vector<std::pair<std::string, std::string>>& calls() const { return m_Calls; }
    ActivityBridgeHost& host() { return *m_Host; }

  private:
    std::unique_ptr<ActivityBridgeHost> m_Host;
    std::vector<std::pair<std::string, std::string>> m_Calls;
};
