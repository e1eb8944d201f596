#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/SpeechOutput.h"
#include "platform/os/SpeechUtterance.h"

class SpeechWorker;

// What stands for the app's own Android activity on Linux: methods called by name with one
// text argument, answered (where they answer at all) later through TakeAnswers.
//
//   "TTS_Pitch" n       speech pitch n / 10 of normal ("10" normal); espeak-ng pitch 50 x that
//   "TTS_SpeechRate" n  speech rate n / 10 of normal; 175 words a minute x that
//   "TTS_SetLang" name  the voice for a language name (VoiceOf); unknown names keep the voice
//   "TTS_Play" text     speaks the text with the settings above on the speech thread
//   "BluetoothOff"/"BluetoothOn"  the adapter's power through the installed adapter control;
//                       a logged no-op when there is no adapter or no control. The adapter is
//                       present when the installed control says so (a BlueZ backend asks
//                       BlueZ), else when the kernel lists one
//   "VersionCode" path  answers "Version_NameStr1" (the running app's version) and
//                       "Version_NameStr2" (the package's version) for an update package
//                       (UpdatePackage), or "Update_Refused" when the file is not one
//   "InstalledUpdate" path  installs the package only when its signature verifies against the
//                       public key of UpdateSettings: the payload replaces the program file
//                       and the app is asked to quit, so the new version starts next time.
//                       Anything else (no key, bad signature, write failure) answers
//                       "Update_Refused" with the reason and installs nothing.
//
// Calls and answers belong to the main thread; speech runs on its own thread (SpeechWorker),
// so no call waits for it.
class ActivityBridgeHost {
  public:
    static constexpr std::string_view kAppVersion = "1.0.0";
    static constexpr std::string_view kAnswerVersionApp = "Version_NameStr1";
    static constexpr std::string_view kAnswerVersionPackage = "Version_NameStr2";
    static constexpr std::string_view kAnswerRefused = "Update_Refused";
    static constexpr std::string_view kBluetoothClassFolder = "/sys/class/bluetooth";

    // An answer addressed to the app: a method name and its one text argument.
    struct Answer {
        std::string method;
        std::string argument;
        bool operator==(const Answer&) const = default;
    };

    // Speaks one phrase on the speech thread (see SpeechWorker::Speaker).
    using Speaker = std::function<void(const SpeechUtterance&, const std::atomic<bool>& stop)>;
    // Switches the Bluetooth adapter on or off; false when it could not.
    using AdapterPower = std::function<bool(bool on)>;
    // Whether the adapter the control switches is there.
    using AdapterPresence = std::function<bool()>;

    struct Options {
        std::string appVersion{
            kAppVersion};  // the running app's version (PlatformInfo::AppVersion)
        Speaker speaker;   // empty: espeak-ng with SpeechOutputMode()
        // Where adapters are listed ("hci0" ...); the adapter counts as present when an entry
        // starting with "hci" is there.
        std::string bluetoothClassFolder{kBluetoothClassFolder};
        AdapterPower adapterPower;  // empty: the control installed by SetAdapterPowerControl
    };

    ActivityBridgeHost();
    explicit ActivityBridgeHost(Options options);
    // Stops the speech thread: waiting phrases are dropped and the one being spoken is cut.
    ~ActivityBridgeHost();
    ActivityBridgeHost(const ActivityBridgeHost&) = delete;
    ActivityBridgeHost& operator=(const ActivityBridgeHost&) = delete;

    // False (and nothing done) for a method the activity does not have.
    bool Call(std::string_view method, std::string_view argument);
    // The answers since the last take, oldest first.
    std::vector<Answer> TakeAnswers();
    // Blocks until every phrase asked for so far has been spoken (tests).
    void WaitForSpeech();
    // The voice, pitch and rate the next phrase gets (its text empty).
    SpeechUtterance SpeechSettings() const;

    // The espeak-ng voice for an activity language name: "US" "en-us", "UK" and "ENGLISH"
    // "en" (British), "KOREAN"/"KOREA" "ko", "JAPANESE"/"JAPAN" "ja", "SIMPLIFIED_CHINESE",
    // "CHINESE", "CHINA", "PRC" "cmn", "TRADITIONAL_CHINESE"/"TAIWAN" "cmn" (Mandarin, as Taiwan
    // speaks); empty for any other name.
    static std::string VoiceOf(std::string_view languageName);
    // espeak-ng pitch (0 .. 100) and rate (80 .. 450) for a TTS_Pitch / TTS_SpeechRate
    // argument (a number, tenths of normal); none when it is not a number of 0 or more.
    static std::optional<int> PitchOf(std::string_view argument);
    static std::optional<int> RateOf(std::string_view argument);

    // Where the default espeak-ng speaker sends its sound; Silent unless set (the window
    // front end sets Device). Any thread.
    static void SetSpeechOutputMode(SpeechOutput output);
    static SpeechOutput SpeechOutputMode();
    // The adapter power switch used when Options has none (a BlueZ backend installs one), with
    // the adapter's presence as the backend sees it (empty: the kernel's list decides); an empty
    // control removes both.
    static void SetAdapterPowerControl(AdapterPower control, AdapterPresence presence = {});

  private:
    void Speak(std::string_view text);
    void PowerAdapter(bool on, std::string_view method);
    bool AdapterPresent() const;
    void AnswerVersions(const std::string& path);
    void Install(const std::string& path);
    void Refuse(std::string reason);

    Options m_Options;
    SpeechUtterance m_Settings;  // voice, pitch and rate in force; text unused
    std::unique_ptr<SpeechWorker> m_Speech;
    mutable std::mutex m_AnswerMutex;
    std::vector<Answer> m_Answers;
};
