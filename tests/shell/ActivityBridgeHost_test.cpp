/*
 * Drives ActivityBridgeHost through its named string calls and checks what comes back: queued
 * answers, written files, the quit request and log lines. In an update, VersionCode answers with
 * the versions and InstalledUpdate then checks signature, key and version before it writes the
 * payload to the path in UpdateSettings.txt. TakeAnswers empties the queue, so each check sees
 * only the answers since the last one. The adapter power control is static and outlives a host, so
 * a test that sets one removes it again.
 */
#include "platform/os/ActivityBridgeHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "UpdateFixture.h"
#include "platform/os/EspeakSpeaker.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/UpdatePackage.h"
#include "platform/os/UpdateSettings.h"

namespace {

using ActivityBridgeHostTest = ShellTest;
using Answers = std::vector<ActivityBridgeHost::Answer>;

// Replaces the default speaker with one that returns at once, so the hosts built from these
// options make no speech.
ActivityBridgeHost::Options Quiet() {
    ActivityBridgeHost::Options options;
    options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
    return options;
}

TEST(ActivityBridgeHostSpeech, MapsTheActivitysSpeechSettings) {
    // The pitch is five times the argument, rounded and capped at 100: 12.5 gives 62.5 and so 63,
    // while 30 would give 150 and is cut to 100. The whole text must be a number of 0 or more;
    // "10x" and "nan" give no value rather than a default.
    const std::pair<const char*, std::optional<int>> pitches[] = {{"10", 50},
                                                                  {"5", 25},
                                                                  {"0", 0},
                                                                  {"20", 100},
                                                                  {"30", 100},
                                                                  {"12.5", 63},
                                                                  {"-1", std::nullopt},
                                                                  {"", std::nullopt},
                                                                  {"ten", std::nullopt},
                                                                  {"10x", std::nullopt},
                                                                  {"nan", std::nullopt}};
    for (const auto& [argument, pitch] : pitches) {
        EXPECT_EQ(ActivityBridgeHost::PitchOf(argument), pitch) << argument;
    }
    // Ten stands for 175 and the rest scales with it, held between 80 and 450: 9 gives 157.5,
    // rounded to 158, 1 gives 17.5, raised to 80, and 100 gives 1750, cut to 450.
    const std::pair<const char*, std::optional<int>> rates[] = {
        {"9", 158}, {"10", 175}, {"1", 80}, {"100", 450}, {"x", std::nullopt}};
    for (const auto& [argument, rate] : rates) {
        EXPECT_EQ(ActivityBridgeHost::RateOf(argument), rate) << argument;
    }
    // Names match by exact case, so "korean" is unknown and gives an empty voice. Both Chinese
    // names share one voice.
    const std::pair<const char*, const char*> voices[] = {
        {"US", "en-us"},
        {"KOREAN", "ko"},
        {"JAPANESE", "ja"},
        {"SIMPLIFIED_CHINESE", "cmn-latn-pinyin"},
        {"TRADITIONAL_CHINESE", "cmn-latn-pinyin"},
        {"UK", "en"},
        {"korean", ""},
        {"", ""}};
    for (const auto& [name, voice] : voices) {
        EXPECT_EQ(ActivityBridgeHost::VoiceOf(name), voice) << name;
    }
}

// espeak-ng has every voice the activity's languages map to, synthesises with them, and cuts
// a phrase short when asked to stop.
TEST(ActivityBridgeHostSpeech, EspeakSpeaksEveryMappedVoice) {
    // The stop flag, left down so that these phrases run to their end.
    const std::atomic<bool> go{false};
    const std::pair<const char*, const char*> phrases[] = {{"US", "Twelve metres"},
                                                           {"KOREAN", "십이 미터"},
                                                           {"JAPANESE", "十二メートル"},
                                                           {"SIMPLIFIED_CHINESE", "十二米"},
                                                           {"UK", "Twelve metres"}};
    for (const auto& [language, text] : phrases) {
        SpeechUtterance u;
        u.voice = ActivityBridgeHost::VoiceOf(language);
        u.text = text;
        EXPECT_GT(EspeakSpeaker::Speak(u, SpeechOutput::Silent, go), 0) << language;
    }
    SpeechUtterance missing;
    missing.voice = "no-such-voice";
    missing.text = "x";
    // A voice that cannot be found is reported as -1, which keeps it apart from a phrase that
    // merely produced no sound.
    EXPECT_EQ(EspeakSpeaker::Speak(missing, SpeechOutput::Silent, go), -1);

    SpeechUtterance longer;
    longer.text = "One, two, three, four, five, six, seven, eight, nine, ten.";
    // The full length is measured first, as the yardstick for the stopped run below.
    const long full = EspeakSpeaker::Speak(longer, SpeechOutput::Silent, go);
    const std::atomic<bool> stop{true};
    const long cut = EspeakSpeaker::Speak(longer, SpeechOutput::Silent, stop);
    // Being stopped is not a failure, so the result may be 0 but not -1. Less than half the full
    // length shows that the flag was heeded during the phrase and not after it.
    EXPECT_GE(cut, 0);
    EXPECT_LT(cut, full / 2);
}

TEST(ActivityBridgeHostUpdate, ReadsPackagesAndSignatures) {
    const std::string header = UpdatePackage::Header("1.0.10");
    EXPECT_EQ(header, "TOVARIX-UPDATE 1\nVersion=1.0.10\n\n");
    // The payload has a line break of its own, which shows that only the first blank line divides
    // header from payload.
    const auto package = UpdatePackage::Parse(header + "pay\nload");
    ASSERT_TRUE(package);
    EXPECT_EQ(package->m_Version, "1.0.10");
    EXPECT_EQ(package->m_Payload, "pay\nload");
    // Refused in turn: no bytes, another format number, no blank line, a blank version, no Version
    // field and a header beyond kMaxHeaderBytes.
    const std::string bad[] = {
        "",
        "TOVARIX-UPDATE 2\nVersion=1\n\nx",
        "TOVARIX-UPDATE 1\nVersion=1\nx",  // no end of header
        "TOVARIX-UPDATE 1\nVersion= \n\nx",
        "TOVARIX-UPDATE 1\nName=x\n\nx",
        "TOVARIX-UPDATE 1\n" + std::string(UpdatePackage::kMaxHeaderBytes, 'a') + "\n\nx",
    };
    for (const std::string& bytes : bad) {
        // Only the first 40 characters are printed, which keeps the overlong header out of the
        // failure message.
        EXPECT_FALSE(UpdatePackage::Parse(bytes)) << bytes.substr(0, 40);
    }
    // Other fields may stand before Version, and an empty payload still parses.
    EXPECT_TRUE(UpdatePackage::Parse("TOVARIX-UPDATE 1\nBuild=7\nVersion=2\n\n"));

    // White space around the key text is dropped, but missing padding, a character outside Base64
    // or further text after the key makes the whole text invalid.
    EXPECT_EQ(UpdatePackage::DecodeKeyText(" aGVsbG8=\n"), "hello");
    for (const char* text : {"", "aGVsbG8", "aGV$bG8=", "aGVsbG8= x"}) {
        EXPECT_FALSE(UpdatePackage::DecodeKeyText(text)) << text;
    }

    const TestSigningKey key = TestSigningKey::Make();
    const std::string signature = key.Sign("message");
    // One good check, then one thing changed at a time: the message, the key, the signature's
    // length and the key's length. The shortened inputs must give false like any other mismatch.
    EXPECT_TRUE(UpdatePackage::Verify("message", signature, key.m_Public));
    EXPECT_FALSE(UpdatePackage::Verify("massage", signature, key.m_Public));
    EXPECT_FALSE(UpdatePackage::Verify("message", signature, TestSigningKey::Make().m_Public));
    EXPECT_FALSE(UpdatePackage::Verify("message", signature.substr(1), key.m_Public));
    EXPECT_FALSE(UpdatePackage::Verify("message", signature, key.m_Public.substr(1)));

    const UpdateSettings settings =
        UpdateSettings::Parse(UpdateSettingsText(key, "/opt/tovarix/tovarix"));
    EXPECT_EQ(settings.m_PublicKey, key.m_Public);
    EXPECT_EQ(settings.m_InstallPath, "/opt/tovarix/tovarix");
    // The key text decodes to "hello", five bytes and too short for a key, and the path is
    // relative. Either value is left empty instead of being passed on.
    const UpdateSettings short_key = UpdateSettings::Parse("PublicKey=aGVsbG8=\nInstallPath=rel\n");
    EXPECT_EQ(short_key.m_PublicKey, "");
    EXPECT_EQ(short_key.m_InstallPath, "");
}

TEST_F(ActivityBridgeHostTest, AnswersVersionsOfPackagesOnly) {
    ActivityBridgeHost::Options options = Quiet();
    options.appVersion = "3.1";
    ActivityBridgeHost host(options);
    Write(Data("good.apk"), PackageBytes("3.2", "x"));
    Write(Data("bad.apk"), "not a package");
    EXPECT_TRUE(host.Call("VersionCode", Data("good.apk")));
    // The first answer is the app's own version and the second the one in the package header.
    EXPECT_EQ(host.TakeAnswers(),
              (Answers{{"Version_NameStr1", "3.1"}, {"Version_NameStr2", "3.2"}}));
    // The call above took the answers out of the queue, so a second one finds nothing.
    EXPECT_TRUE(host.TakeAnswers().empty());
    for (const std::string& path : {Data("bad.apk"), Data("none.apk")}) {
        host.Call("VersionCode", path);
        const Answers answers = host.TakeAnswers();
        // A file that does not parse and a file that does not exist end alike: one refusal,
        // without even the app's own version before it.
        ASSERT_EQ(answers.size(), 1u) << path;
        EXPECT_EQ(answers[0].method, "Update_Refused");
    }
    // An unknown method returns false and queues no answer.
    EXPECT_FALSE(host.Call("Vibrate", "1"));
    EXPECT_TRUE(host.TakeAnswers().empty());
}

// Installs exactly the bytes it verified, into the set path, executable, and asks the app to
// quit; a malformed key is no key.
TEST_F(ActivityBridgeHostTest, InstallsOnlyWithAKeyThatVerifies) {
    const TestSigningKey key = TestSigningKey::Make();
    const std::string target = Data("bin/tovarix");
    const std::string package = Data("Tovarix.apk");
    const std::string bytes = PackageBytes("2.0", "new program");
    Write(package, bytes);
    // The signature lies beside the package under the same name plus ".sig", as Base64 text. It
    // covers the whole file, header included, so the version is signed along with the program.
    Write(package + ".sig", Base64::Encode(key.Sign(bytes)) + "\n");
    ActivityBridgeHost host(Quiet());

    // The host already exists when this file is written and when it is rewritten below, so the
    // settings have to be read at each InstalledUpdate, not once at the start.
    Write(Data("UpdateSettings.txt"), "PublicKey=AAAA\nInstallPath=" + target + "\n");
    host.Call("InstalledUpdate", package);
    EXPECT_EQ(host.TakeAnswers().size(), 1u);
    EXPECT_FALSE(Exists(target));
    EXPECT_FALSE(PlatformInfo::QuitRequested());

    Write(Data("UpdateSettings.txt"), UpdateSettingsText(key, target));
    MakeDir(Data("bin"));
    host.Call("InstalledUpdate", package);
    // A successful install sends no answer; the quit request is the sign of it.
    EXPECT_TRUE(host.TakeAnswers().empty());
    // Only the payload is written, without the package header.
    EXPECT_EQ(Read(target), "new program");
    const auto perms = std::filesystem::status(target).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
    EXPECT_TRUE(PlatformInfo::QuitRequested());
    EXPECT_EQ(PlatformInfo::ExitCode(), 0);
}

// The version answered comes from the header of the file at that time; a file swapped for an
// older signed package before the install is refused, since the install compares the version
// of the bytes it verified with the app's own.
TEST_F(ActivityBridgeHostTest, APackageSwappedForAnOlderSignedOneIsRefused) {
    const TestSigningKey key = TestSigningKey::Make();
    const std::string target = Data("bin/tovarix");
    const std::string package = Data("Tovarix.apk");
    // Writes the package and a matching signature together, so every package in this test is
    // properly signed and only its version can be the reason for a refusal.
    const auto publish = [&](const std::string& bytes) {
        Write(package, bytes);
        Write(package + ".sig", Base64::Encode(key.Sign(bytes)) + "\n");
    };
    ActivityBridgeHost::Options options = Quiet();
    options.appVersion = "2.0";
    ActivityBridgeHost host(options);
    Write(Data("UpdateSettings.txt"), UpdateSettingsText(key, target));
    MakeDir(Data("bin"));
    // 2.0 equals the app's own version: the same version is refused just as an older one is.
    for (const char* installed : {"1.9", "2.0"}) {
        // The announced package is newer than the app, so VersionCode reports 2.1; the file is
        // then replaced under the same name before the install.
        publish(PackageBytes("2.1", "newer program"));
        host.Call("VersionCode", package);
        EXPECT_EQ(host.TakeAnswers(),
                  (Answers{{"Version_NameStr1", "2.0"}, {"Version_NameStr2", "2.1"}}));
        publish(PackageBytes(installed, "older program"));
        host.Call("InstalledUpdate", package);
        const Answers answers = host.TakeAnswers();
        ASSERT_EQ(answers.size(), 1u) << installed;
        EXPECT_EQ(answers[0].method, "Update_Refused");
        // The refusal has to come before anything is written or the app is asked to quit.
        EXPECT_FALSE(Exists(target));
        EXPECT_FALSE(PlatformInfo::QuitRequested());
    }
}

TEST_F(ActivityBridgeHostTest, BluetoothSwitchIsALoggedNoOpWithoutAnAdapter) {
    std::vector<bool> switched;
    ActivityBridgeHost::Options options = Quiet();
    options.bluetoothClassFolder = Data("sys/class/bluetooth");
    ActivityBridgeHost host(options);
    // The folder exists but lists nothing, which counts as no adapter. The call still returns
    // true, because the method is known.
    MakeDir(options.bluetoothClassFolder);
    EXPECT_TRUE(host.Call("BluetoothOff", "BtOff"));
    // An hci entry counts as an adapter, but with no control set yet the call can only log.
    MakeDir(options.bluetoothClassFolder + "/hci0");
    host.Call("BluetoothOn", "BtOn");
    // Set after the host was built and still used by it, since the control is looked up at each
    // call.
    ActivityBridgeHost::SetAdapterPowerControl([&](bool on) {
        switched.push_back(on);
        return true;
    });
    host.Call("BluetoothOff", "BtOff");
    host.Call("BluetoothOn", "BtOn");
    // The control refers to the local list by reference, so it must be gone before the test
    // returns.
    ActivityBridgeHost::SetAdapterPowerControl({});
    EXPECT_EQ(switched, (std::vector<bool>{false, true}));
    EXPECT_EQ(PlatformLog::Tail(),
              (std::vector<std::string>{
                  "bluetooth: no adapter; BluetoothOff does nothing",
                  "bluetooth: no adapter power control; BluetoothOn does nothing",
                  "bluetooth: adapter off",
                  "bluetooth: adapter on",
              }));
}

TEST_F(ActivityBridgeHostTest, AnInstalledControlWithItsOwnPresenceOverridesTheKernelsList) {
    std::vector<bool> switched;
    ActivityBridgeHost::Options options = Quiet();
    options.bluetoothClassFolder = Data("sys/class/bluetooth");
    MakeDir(options.bluetoothClassFolder + "/hci0");  // the kernel lists an adapter
    ActivityBridgeHost host(options);
    bool present = false;
    // The second function answers whether an adapter is present, and while it is set its answer
    // counts instead of the hci0 folder.
    ActivityBridgeHost::SetAdapterPowerControl(
        [&](bool on) {
            switched.push_back(on);
            // Reports failure, which must show in the log although the control was called.
            return false;
        },
        [&] { return present; });
    host.Call("BluetoothOff", "BtOff");
    present = true;
    host.Call("BluetoothOn", "BtOn");
    // Removing the control removes its presence too: the kernel's list decides again.
    ActivityBridgeHost::SetAdapterPowerControl({}, [] { return true; });
    host.Call("BluetoothOff", "BtOff");
    // Only the middle call reached the control: the first was stopped by the absent adapter and
    // the last came after the control was removed.
    EXPECT_EQ(switched, (std::vector<bool>{true}));
    EXPECT_EQ(PlatformLog::Tail(),
              (std::vector<std::string>{
                  "bluetooth: no adapter; BluetoothOff does nothing",
                  "bluetooth: adapter on failed",
                  "bluetooth: no adapter power control; BluetoothOff does nothing",
              }));
}

}  // namespace
