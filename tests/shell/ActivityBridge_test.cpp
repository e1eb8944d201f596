/*
 * Checks the game's side of the activity. The static calls go to the object held in
 * GolfDocment::m_AndroidJavaObject and return false when there is none; Speak turns one phrase
 * into four calls, with the text last so that pitch, rate and language are set before it. Answers
 * come back separately: they wait in the host until the next frame and then reach a game object
 * found by its fixed name.
 */
#include "shell/ActivityBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "UpdateFixture.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"

using _GolfLib::GolfDocment;

namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

// Stands in for the game object that gets the answers and keeps each message in order of arrival.
class Receiver : public Component {
  public:
    void OnMessage(const std::string& name, const std::string& argument) override {
        received.emplace_back(name, argument);
    }
    Calls received;
};

using ActivityBridgeTest = ShellTest;

std::shared_ptr<ActivityBridge> QuietActivity() {
    ActivityBridgeHost::Options options;
    options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
    return std::make_shared<ActivityBridge>(std::move(options));
}

TEST_F(ActivityBridgeTest, EveryCallIsSkippedWithoutTheActivity) {
    EXPECT_FALSE(ActivityBridge::CallActivity("BluetoothOff", "BtOff"));
    EXPECT_FALSE(ActivityBridge::Speak("US", "hello"));
    auto activity = QuietActivity();
    GolfDocment::m_AndroidJavaObject = activity;
    EXPECT_TRUE(ActivityBridge::CallActivity("BluetoothOff", "BtOff"));
    EXPECT_TRUE(ActivityBridge::Speak("JAPANESE", "いち"));
    EXPECT_EQ(activity->calls(), (Calls{{"BluetoothOff", "BtOff"},
                                        {"TTS_Pitch", "10"},
                                        {"TTS_SpeechRate", "9"},
                                        {"TTS_SetLang", "JAPANESE"},
                                        {"TTS_Play", "いち"}}));
    EXPECT_EQ(ActivityBridge::CurrentActivity(), activity);
}

TEST_F(ActivityBridgeTest, SpeechLanguageOfEachInterfaceLanguage) {
    const std::vector<const char*> own = {
        "US", "KOREAN", "JAPANESE", "SIMPLIFIED_CHINESE", "TRADITIONAL_CHINESE", "US"};
    // The flag matters for language 4 alone: true gives TRADITIONAL_CHINESE, false falls back to
    // US. An index below the range gives US as well.
    for (int lang = 0; lang <= 5; ++lang) {
        EXPECT_EQ(ActivityBridge::SpeechLanguage(lang, true), own[static_cast<std::size_t>(lang)]);
        EXPECT_EQ(ActivityBridge::SpeechLanguage(lang, false),
                  lang == 4 ? "US" : own[static_cast<std::size_t>(lang)]);
    }
    EXPECT_EQ(ActivityBridge::SpeechLanguage(-1, true), "US");
}

// The activity's answers reach the receiver object at the start of the next frame; with no
// receiver they are dropped.
TEST_F(ActivityBridgeTest, AnswersReachTheReceiverNextFrame) {
    auto activity = QuietActivity();
    GolfDocment::m_AndroidJavaObject = activity;
    const std::string package = Data("Tovarix.apk");
    Write(package, PackageBytes("2.0", "payload"));

    activity->Call("VersionCode", package);
    // This frame takes the waiting answers and drops them, so the receiver made next must not get
    // them late.
    h_.Step();  // nobody to answer to
    auto* receiver =
        GameObject::Create(std::string(ActivityBridge::kAnswerReceiver))->AddComponent<Receiver>();
    h_.Step();
    EXPECT_TRUE(receiver->received.empty());

    activity->Call("VersionCode", package);
    // Still empty right after the call, since only a frame step delivers.
    EXPECT_TRUE(receiver->received.empty());
    h_.Step();
    EXPECT_EQ(receiver->received,
              (Calls{{"Version_NameStr1", std::string(ActivityBridgeHost::kAppVersion)},
                     {"Version_NameStr2", "2.0"}}));
}

TEST_F(ActivityBridgeTest, KeepsTheLastCalls) {
    auto activity = QuietActivity();
    // Three calls more than the log holds, numbered from 0: 0, 1 and 2 fall out, so the front is 3
    // and the back is kCallLogSize + 2.
    for (std::size_t i = 0; i < ActivityBridge::kCallLogSize + 3; ++i) {
        activity->Call("TTS_Pitch", std::to_string(i));
    }
    ASSERT_EQ(activity->calls().size(), ActivityBridge::kCallLogSize);
    EXPECT_EQ(activity->calls().front().second, "3");
    EXPECT_EQ(activity->calls().back().second, std::to_string(ActivityBridge::kCallLogSize + 2));
}

}  // namespace
