#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/GolfDocment.h"
#include "platform/os/ActivityBridgeHost.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/SpeechWorker.h"
#include "shell/ActivityBridge.h"

using _GolfLib::GolfDocment;

namespace {

// Phrases the speech thread was given, in order.
struct Spoken {
    std::mutex mutex;
    std::vector<SpeechUtterance> phrases;

    ActivityBridgeHost::Speaker Speaker() {
        return [this](const SpeechUtterance& u, const std::atomic<bool>&) {
            std::lock_guard lock(mutex);
            phrases.push_back(u);
        };
    }
    std::vector<SpeechUtterance> Take() {
        std::lock_guard lock(mutex);
        return std::exchange(phrases, {});
    }
};

SpeechUtterance Phrase(const char* voice, const char* text) {
    SpeechUtterance u;
    u.voice = voice;
    u.pitch = 50;
    u.rate = 158;
    u.text = text;
    return u;
}

class ActivitySpeechTest : public ::testing::Test {
  protected:
    void SetUp() override { GolfDocment::Reset(); }
    void TearDown() override { GolfDocment::Reset(); }
};

// Each phrase is spoken after its four calls, with the pitch, rate and language they set.
TEST_F(ActivitySpeechTest, SpeaksEachPhraseWithTheSettingsBeforeIt) {
    Spoken spoken;
    ActivityBridgeHost::Options options;
    options.speaker = spoken.Speaker();
    auto activity = std::make_shared<ActivityBridge>(std::move(options));
    GolfDocment::m_AndroidJavaObject = activity;

    ASSERT_TRUE(ActivityBridge::Speak(ActivityBridge::SpeechLanguage(1, false), "십이 미터 , "));
    ASSERT_TRUE(ActivityBridge::Speak(ActivityBridge::SpeechLanguage(4, true), "十二 , "));
    ASSERT_TRUE(ActivityBridge::Speak("KLINGON", "still Mandarin , "));  // unknown: voice kept
    activity->Call("TTS_Play", "");                                      // nothing to say
    activity->host().WaitForSpeech();
    EXPECT_EQ(spoken.Take(), (std::vector<SpeechUtterance>{
                                 Phrase("ko", "십이 미터 , "), Phrase("cmn-latn-pinyin", "十二 , "),
                                 Phrase("cmn-latn-pinyin", "still Mandarin , ")}));
    EXPECT_EQ(activity->calls().size(), 13u);
    EXPECT_EQ(activity->calls()[8], (std::pair<std::string, std::string>{"TTS_Pitch", "10"}));
}

// While one phrase is being spoken, at most eight wait; a ninth pushes out the oldest.
TEST_F(ActivitySpeechTest, WaitingPhrasesAreBounded) {
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    Spoken spoken;
    bool first = true;
    SpeechWorker worker([&](const SpeechUtterance& u, const std::atomic<bool>&) {
        if (first) {
            first = false;
            started.set_value();
            released.wait();
        }
        std::lock_guard lock(spoken.mutex);
        spoken.phrases.push_back(u);
    });
    worker.Enqueue(Phrase("en-us", "0"));
    started.get_future().wait();
    for (int i = 1; i <= 10; ++i) {
        worker.Enqueue(Phrase("en-us", std::to_string(i).c_str()));
    }
    release.set_value();
    worker.WaitIdle();
    std::vector<std::string> texts;
    for (const SpeechUtterance& u : spoken.Take()) {
        texts.push_back(u.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

// Going away cuts the phrase being spoken short and drops the waiting ones.
TEST_F(ActivitySpeechTest, StoppingCutsThePhraseShort) {
    std::promise<void> started;
    std::atomic<int> spoken{0};
    {
        ActivityBridgeHost::Options options;
        options.speaker = [&](const SpeechUtterance&, const std::atomic<bool>& stop) {
            if (spoken++ == 0) {
                started.set_value();
            }
            stop.wait(false);
        };
        ActivityBridgeHost host(std::move(options));
        host.Call("TTS_Play", "long phrase");
        host.Call("TTS_Play", "never spoken");
        started.get_future().wait();
    }
    EXPECT_EQ(spoken.load(), 1);
}

// A speaker that throws on the speech thread loses only that phrase: the failure is logged once
// and later phrases are still spoken.
TEST_F(ActivitySpeechTest, AThrowingSpeakerDropsOnlyThatPhrase) {
    PlatformLog::SetEcho(false);
    PlatformLog::ClearTail();
    Spoken spoken;
    ActivityBridgeHost::Options options;
    options.speaker = [&spoken](const SpeechUtterance& u, const std::atomic<bool>& stop) {
        if (u.text == "engine failure") {
            throw std::runtime_error("no voice data");
        }
        if (u.text == "odd failure") {
            throw 42;
        }
        spoken.Speaker()(u, stop);
    };
    ActivityBridgeHost host(std::move(options));
    for (const char* text : {"one", "engine failure", "two", "odd failure", "three"}) {
        host.Call("TTS_Play", text);
        host.WaitForSpeech();  // one at a time, so none is pushed out of the queue
    }
    std::vector<std::string> texts;
    for (const SpeechUtterance& u : spoken.Take()) {
        texts.push_back(u.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two", "three"}));
    const std::vector<std::string> log = PlatformLog::Tail();
    PlatformLog::SetEcho(true);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("no voice data"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("engine failure"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("odd failure"), std::string::npos) << log[1];
}

// The default speaker is espeak-ng, silent unless the front end asks for the sound device.
TEST_F(ActivitySpeechTest, DefaultSpeakerIsEspeak) {
    EXPECT_EQ(ActivityBridgeHost::SpeechOutputMode(), SpeechOutput::Silent);
    ActivityBridgeHost host;
    host.Call("TTS_SetLang", "JAPANESE");
    host.Call("TTS_Play", "ごー");
    host.Call("TTS_SetLang", "US");
    host.Call("TTS_Play", "five");
    host.WaitForSpeech();
    EXPECT_EQ(host.SpeechSettings().voice, "en-us");
}

}  // namespace
