/*
 * Keeps process-wide platform facts and the quit request in independent atomics. Language and
 * SystemMemoryMB return an override if one is set and otherwise ask the machine on each call,
 * passing the raw text to LanguageFromLocale or ParseMemTotalMB. These two parsers use no shared
 * state, so they can be tested with plain strings.
 */
#include "platform/os/PlatformInfo.h"

#include "platform/os/ActivityBridgeHost.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

// Must stay outside the values an override can hold: languages count up from 0 and memory sizes
// are clamped to 0 or more.
constexpr int kNoOverride = -1;

std::atomic<PlatformKind> g_Kind{PlatformKind::Device};
std::atomic<int> g_Language{kNoOverride};  // a SystemLanguage value when set
std::atomic<int> g_MemoryMB{kNoOverride};
std::atomic<bool> g_QuitRequested{false};
std::atomic<int> g_ExitCode{0};

// Brings locale names to one form before matching: "zh-Hant-TW" becomes "zh_hant_tw".
std::string Normalised(std::string_view locale) {
    std::string s;
    for (const char c : locale) {
        s += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// The code must end the name or be followed by a separator, so "ko_KR.UTF-8" matches "ko" but
// "kok_IN" does not. The size test comes before the indexing, which would otherwise run past the
// end of a bare "ko".
bool IsLanguage(std::string_view locale, std::string_view code) {
    return locale.starts_with(code) &&
           (locale.size() == code.size() || locale[code.size()] == '_' ||
            locale[code.size()] == '.' || locale[code.size()] == '@');
}

}  // namespace

PlatformKind PlatformInfo::Kind() {
    return g_Kind.load();
}

void PlatformInfo::SetKind(PlatformKind kind) {
    g_Kind.store(kind);
}

SystemLanguage PlatformInfo::Language() {
    if (const int set = g_Language.load(); set != kNoOverride) {
        return static_cast<SystemLanguage>(set);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') {
            return LanguageFromLocale(value);
        }
    }
    return LanguageFromLocale("");
}

void PlatformInfo::SetLanguage(SystemLanguage language) {
    g_Language.store(static_cast<int>(language));
}

SystemLanguage PlatformInfo::LanguageFromLocale(std::string_view locale) {
    const std::string s = Normalised(locale);
    if (s.empty() || s == "c" || s.starts_with("c.") || s == "posix" || IsLanguage(s, "en")) {
        return SystemLanguage::English;
    }
    if (IsLanguage(s, "ko")) {
        return SystemLanguage::Korean;
    }
    if (IsLanguage(s, "ja")) {
        return SystemLanguage::Japanese;
    }
    if (IsLanguage(s, "zh")) {
        // Tested before the simplified result, which takes whatever Chinese names remain, a bare
        // "zh" included.
        for (const std::string_view traditional : {"zh_tw", "zh_hk", "zh_mo", "zh_hant"}) {
            if (IsLanguage(s, traditional)) {
                return SystemLanguage::ChineseTraditional;
            }
        }
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Other;
}

int PlatformInfo::SystemMemoryMB() {
    if (const int set = g_MemoryMB.load(); set != kNoOverride) {
        return set;
    }
    std::ifstream in("/proc/meminfo");
    if (!in) {
        return 0;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseMemTotalMB(text.str());
}

void PlatformInfo::SetSystemMemoryMB(int megabytes) {
    // A negative size becomes 0, so -1 cannot be stored and mistaken for no override.
    g_MemoryMB.store(std::max(megabytes, 0));
}

int PlatformInfo::ParseMemTotalMB(std::string_view meminfo) {
    constexpr std::string_view kKey = "MemTotal:";
    std::size_t at = 0;
    // Here at is the start of a line, so the key counts only there; a text without it ends at the
    // last line feed or at the end.
    while (at < meminfo.size() && !meminfo.substr(at).starts_with(kKey)) {
        at = meminfo.find('\n', at);
        if (at == std::string_view::npos) {
            return 0;
        }
        ++at;
    }
    if (at >= meminfo.size()) {
        return 0;
    }
    std::string_view rest = meminfo.substr(at + kKey.size());
    // When only blanks follow, find_first_not_of gives npos; min then empties rest and from_chars
    // reports an error.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    long long kilobytes = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
    if (ec != std::errc{} || kilobytes < 0) {
        return 0;
    }
    const std::string_view unit = std::string_view(end, rest.data() + rest.size() - end);
    if (!unit.starts_with(" kB")) {
        return 0;
    }
    // "MemTotal: 16384256 kB" gives 16000, the remainder being dropped; a result too large for int
    // is capped.
    return static_cast<int>(std::min<long long>(kilobytes / 1024, std::numeric_limits<int>::max()));
}

void PlatformInfo::RequestQuit(int exitCode) {
    // The code is stored before the flag, so a thread that sees the request does not read the exit
    // code from before it.
    g_ExitCode.store(exitCode);
    g_QuitRequested.store(true);
}

bool PlatformInfo::QuitRequested() {
    return g_QuitRequested.load();
}

int PlatformInfo::ExitCode() {
    return g_ExitCode.load();
}

void PlatformInfo::Reset() {
    g_Kind.store(PlatformKind::Device);
    g_Language.store(kNoOverride);
    g_MemoryMB.store(kNoOverride);
    g_QuitRequested.store(false);
    g_ExitCode.store(0);
}

std::string_view PlatformInfo::AppVersion() {
    return ActivityBridgeHost::kAppVersion;
}
