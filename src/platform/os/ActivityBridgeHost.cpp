/*
 * Carries out activity calls by matching the method name in Call and handing the argument to
 * speech, Bluetooth or update code. Speech calls change the settings in force, and each phrase
 * takes a copy of them to the SpeechWorker thread. Bluetooth calls first ask whether an adapter is
 * present, then run a control from the options or the process-wide one. Update calls read a
 * package from disk and leave their results in a locked list, which TakeAnswers empties; an
 * install checks key, signature, contents and version in that order before it writes anything.
 */
#include "platform/os/ActivityBridgeHost.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/VersionCompare.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/EspeakSpeaker.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/SpeechWorker.h"
#include "platform/os/UpdatePackage.h"
#include "platform/os/UpdateSettings.h"

namespace {

constexpr int kNormalPitch = 50;  // espeak-ng's own default
constexpr int kNormalRate = 175;  // words a minute, espeak-ng's default
constexpr int kMinRate = 80;
constexpr int kMaxRate = 450;
constexpr double kNormalArgument = 10.0;  // the activity's arguments are tenths of normal

// Atomic because the default speaker reads it on the speech thread while another thread may set
// it.
std::atomic<SpeechOutput> g_Output{SpeechOutput::Silent};
// Guards the two functions below. Users copy them out under the lock and call the copy after
// releasing it, so a control may itself call SetAdapterPowerControl without deadlock.
std::mutex g_ControlMutex;
ActivityBridgeHost::AdapterPower g_AdapterControl;
ActivityBridgeHost::AdapterPresence g_AdapterPresence;

// Turns an argument into a factor of normal: "10" gives 1.0 and "15" gives 1.5. from_chars ignores
// the locale, so the decimal separator is a point everywhere.
std::optional<double> Tenths(std::string_view argument) {
    double value = 0.0;
    const char* first = argument.data();
    const char* last = argument.data() + argument.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // An empty argument sets the error, and "10x" stops before the end. from_chars also parses
    // "inf" and "nan", which is why finiteness is tested separately.
    if (error != std::errc() || end != last || !std::isfinite(value) || value < 0.0) {
        return std::nullopt;
    }
    return value / kNormalArgument;
}

std::string RunningProgram() {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

}  // namespace

ActivityBridgeHost::ActivityBridgeHost() : ActivityBridgeHost(Options{}) {}

ActivityBridgeHost::ActivityBridgeHost(Options options) : m_Options(std::move(options)) {
    Speaker speaker = m_Options.speaker;
    if (!speaker) {
        // The output mode is read when a phrase is spoken, not when the host is built, so a later
        // SetSpeechOutputMode reaches phrases that are still waiting.
        speaker = [](const SpeechUtterance& u, const std::atomic<bool>& stop) {
            EspeakSpeaker::Speak(u, SpeechOutputMode(), stop);
        };
    }
    m_Speech = std::make_unique<SpeechWorker>(std::move(speaker));
}

// Defined here because unique_ptr needs the complete SpeechWorker to delete it, and the header
// only declares that class.
ActivityBridgeHost::~ActivityBridgeHost() = default;

// The result tells whether the name is known, not whether the call succeeded: a pitch of "abc"
// leaves the setting alone and still returns true.
bool ActivityBridgeHost::Call(std::string_view method, std::string_view argument) {
    if (method == "TTS_Pitch") {
        if (const auto pitch = PitchOf(argument)) {
            m_Settings.pitch = *pitch;
        }
    } else if (method == "TTS_SpeechRate") {
        if (const auto rate = RateOf(argument)) {
            m_Settings.rate = *rate;
        }
    } else if (method == "TTS_SetLang") {
        const std::string voice = VoiceOf(argument);
        if (voice.empty()) {
            PlatformLog::Write("speech: no voice for the language '" + std::string(argument) +
                               "'; the voice stays " + m_Settings.voice);
        } else {
            m_Settings.voice = voice;
        }
    } else if (method == "TTS_Play") {
        Speak(argument);
    } else if (method == "BluetoothOff") {
        PowerAdapter(false, method);
    } else if (method == "BluetoothOn") {
        PowerAdapter(true, method);
    } else if (method == "VersionCode") {
        AnswerVersions(std::string(argument));
    } else if (method == "InstalledUpdate") {
        Install(std::string(argument));
    } else {
        return false;
    }
    return true;
}

std::vector<ActivityBridgeHost::Answer> ActivityBridgeHost::TakeAnswers() {
    std::lock_guard lock(m_AnswerMutex);
    // Hands over the whole list and leaves an empty one in a single locked step, so no answer is
    // lost or delivered twice.
    return std::exchange(m_Answers, {});
}

void ActivityBridgeHost::WaitForSpeech() {
    m_Speech->WaitIdle();
}

SpeechUtterance ActivityBridgeHost::SpeechSettings() const {
    return m_Settings;
}

std::string ActivityBridgeHost::VoiceOf(std::string_view name) {
    struct Entry {
        std::string_view name;
        std::string_view voice;
    };
    // Chinese speaks with espeak-ng's pinyin Mandarin voice: its plain "cmn" voice reads Han
    // characters as English-spelled pinyin with tone numbers ("ni three hao three").
    constexpr std::string_view kMandarin = "cmn-latn-pinyin";
    static constexpr Entry kVoices[] = {
        {"US", "en-us"},        {"UK", "en"},
        {"ENGLISH", "en"},      {"KOREAN", "ko"},
        {"KOREA", "ko"},        {"JAPANESE", "ja"},
        {"JAPAN", "ja"},        {"SIMPLIFIED_CHINESE", kMandarin},
        {"CHINESE", kMandarin}, {"CHINA", kMandarin},
        {"PRC", kMandarin},     {"TRADITIONAL_CHINESE", kMandarin},
        {"TAIWAN", kMandarin},
    };
    // The match is exact and case-sensitive: "KOREA" finds "ko", while "Korea" finds nothing and
    // gives the empty string that Call treats as unknown.
    for (const Entry& e : kVoices) {
        if (e.name == name) {
            return std::string(e.voice);
        }
    }
    return {};
}

std::optional<int> ActivityBridgeHost::PitchOf(std::string_view argument) {
    const auto factor = Tenths(argument);
    if (!factor) {
        return std::nullopt;
    }
    // "12" gives 1.2 x 50 = 60, and "30" gives 150, held to 100. Clamping comes before rounding so
    // that a huge argument cannot overflow the integer conversion.
    return static_cast<int>(std::lround(std::clamp(*factor * kNormalPitch, 0.0, 100.0)));
}

std::optional<int> ActivityBridgeHost::RateOf(std::string_view argument) {
    const auto factor = Tenths(argument);
    if (!factor) {
        return std::nullopt;
    }
    // "15" gives 262.5, which lround takes away from zero to 263; "0" gives the minimum 80 and
    // "30" gives 525, held to 450.
    return static_cast<int>(std::lround(std::clamp(
        *factor * kNormalRate, static_cast<double>(kMinRate), static_cast<double>(kMaxRate))));
}

void ActivityBridgeHost::SetSpeechOutputMode(SpeechOutput output) {
    g_Output = output;
}

SpeechOutput ActivityBridgeHost::SpeechOutputMode() {
    return g_Output;
}

void ActivityBridgeHost::SetAdapterPowerControl(AdapterPower control, AdapterPresence presence) {
    std::lock_guard lock(g_ControlMutex);
    // Presence is kept only together with a control, so removing the control also returns the
    // decision to the folder listing.
    g_AdapterPresence = control ? std::move(presence) : AdapterPresence{};
    g_AdapterControl = std::move(control);
}

void ActivityBridgeHost::Speak(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // A copy fixes voice, pitch and rate at the time of the call; changing them afterwards does
    // not alter phrases already queued.
    SpeechUtterance u = m_Settings;
    u.text = std::string(text);
    m_Speech->Enqueue(std::move(u));
}

bool ActivityBridgeHost::AdapterPresent() const {
    // The installed presence function speaks for the installed control. When the options bring
    // their own control, only the folder listing counts.
    if (!m_Options.adapterPower) {
        AdapterPresence presence;
        {
            std::lock_guard lock(g_ControlMutex);
            presence = g_AdapterPresence;
        }
        if (presence) {
            return presence();
        }
    }
    for (const std::string& name : FileSystem::ListDirectories(m_Options.bluetoothClassFolder)) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "hci0" passes and "xhci0" does not.
        if (name.rfind("hci", 0) == 0) {
            return true;
        }
    }
    return false;
}

void ActivityBridgeHost::PowerAdapter(bool on, std::string_view method) {
    const std::string what(method);
    if (!AdapterPresent()) {
        PlatformLog::Write("bluetooth: no adapter; " + what + " does nothing");
        return;
    }
    // A control from the options wins over the installed one, and then the global lock is not
    // needed.
    AdapterPower control = m_Options.adapterPower;
    if (!control) {
        std::lock_guard lock(g_ControlMutex);
        control = g_AdapterControl;
    }
    if (!control) {
        PlatformLog::Write("bluetooth: no adapter power control; " + what + " does nothing");
        return;
    }
    const bool done = control(on);
    PlatformLog::Write(std::string("bluetooth: adapter ") + (on ? "on" : "off") +
                       (done ? "" : " failed"));
}

void ActivityBridgeHost::AnswerVersions(const std::string& path) {
    const auto version = UpdatePackage::ReadVersion(path);
    if (!version) {
        Refuse("'" + path + "' is not an update package");
        return;
    }
    // One lock covers both additions, so TakeAnswers gets the app's and the package's version
    // together, the app's first.
    std::lock_guard lock(m_AnswerMutex);
    m_Answers.push_back({std::string(kAnswerVersionApp), m_Options.appVersion});
    m_Answers.push_back({std::string(kAnswerVersionPackage), *version});
}

void ActivityBridgeHost::Install(const std::string& path) {
    const UpdateSettings settings = UpdateSettings::LoadFromDataFolder();
    if (settings.m_PublicKey.empty()) {
        Refuse("no update key is set, so no update is installed");
        return;
    }
    // The bytes verified are the bytes installed: the file is read once, up to a cap.
    const auto bytes = FileSystem::ReadAllText(path, UpdatePackage::kMaxPackageBytes);
    // The signature is text in a file beside the package, named by adding the suffix to the full
    // package path. A missing file and undecodable text both end as an empty signature.
    const auto signatureText = FileSystem::ReadAllText(
        path + std::string(UpdatePackage::kSignatureSuffix), UpdatePackage::kMaxSignatureBytes);
    const auto signature =
        signatureText ? UpdatePackage::DecodeKeyText(*signatureText) : std::nullopt;
    // Keep this ahead of Parse, so that only bytes whose signature verified are parsed and
    // installed. The order of the tests also matters, since both optionals must hold a value
    // before they are dereferenced.
    if (!bytes || !signature || !UpdatePackage::Verify(*bytes, *signature, settings.m_PublicKey)) {
        Refuse("the signature of '" + path + "' does not verify");
        return;
    }
    const auto package = UpdatePackage::Parse(*bytes);
    if (!package) {
        Refuse("'" + path + "' is not an update package");
        return;
    }
    // The version that counts is the verified one: the file may have been swapped for another
    // signed package since its header was answered.
    if (VersionCompare::Compare(package->m_Version, m_Options.appVersion) <= 0) {
        // A comparison result of 0 is refused too, so installing the running version over itself
        // ends here.
        Refuse("the verified package's version " + package->m_Version +
               " is not newer than the app's " + m_Options.appVersion);
        return;
    }
    // A configured install path takes precedence. Otherwise the running executable is replaced,
    // and an unreadable link gives an empty target, refused below.
    const std::string target =
        settings.m_InstallPath.empty() ? RunningProgram() : settings.m_InstallPath;
    if (target.empty() || !AtomicFile::WriteText(target, package->m_Payload)) {
        Refuse("the update could not be written to '" + target + "'");
        return;
    }
    std::error_code ec;
    // Adds the execute bits to those the new file has instead of replacing them, so that it can be
    // started.
    std::filesystem::permissions(target,
                                 std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add, ec);
    PlatformLog::Write("update: version " + package->m_Version + " installed to '" + target +
                       "'; the app closes so that it starts next time");
    // Success adds no answer to the list; the app learns of it only through this quit request.
    PlatformInfo::RequestQuit(0);
}

// Callers must not hold m_AnswerMutex, which is not recursive. The reason is logged first because
// the last line moves it away.
void ActivityBridgeHost::Refuse(std::string reason) {
    PlatformLog::Write("update: " + reason);
    std::lock_guard lock(m_AnswerMutex);
    m_Answers.push_back({std::string(kAnswerRefused), std::move(reason)});
}
