#pragma once

#include <string_view>

// What kind of machine the game believes it runs on. The program presents itself as the
// device, so the device-only paths run; tests may choose the development host.
enum class PlatformKind { Device, DevelopmentHost };

enum class SystemLanguage {
    English,
    Korean,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Other,
};

// Facts about the platform and the app's quit request. Each value can be set for tests;
// the language and memory size otherwise come from the machine. Thread-safe.
class PlatformInfo {
  public:
    static PlatformKind Kind();  // PlatformKind::Device unless set
    static void SetKind(PlatformKind kind);

    // The language set by SetLanguage, else the one of the first non-empty of the LC_ALL,
    // LC_MESSAGES and LANG environment variables (LanguageFromLocale).
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    // Maps a locale name: "ko*" Korean, "ja*" Japanese, "zh_TW", "zh_HK", "zh_MO" and
    // "zh_Hant*" Chinese traditional, other "zh*" Chinese simplified, "en*", "C", "POSIX" and
    // an empty name English, anything else Other. Case does not matter; '-' may stand for '_'.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // Installed memory in MB (MemTotal of /proc/meminfo, rounded down; 0 when unknown), or the
    // size set by SetSystemMemoryMB.
    static int SystemMemoryMB();
    static void SetSystemMemoryMB(int megabytes);
    // MemTotal of a /proc/meminfo text in MB, 0 when the line is missing or malformed.
    static int ParseMemTotalMB(std::string_view meminfo);

    // The running app's version: the one value the update chain's version answer gives
    // (ActivityBridgeHost::kAppVersion). The menu and the information popup show it.
    static std::string_view AppVersion();

    // The app asks to end; the frame loop reads QuitRequested after each frame and exits with
    // ExitCode. A later request replaces the exit code.
    static void RequestQuit(int exitCode = 0);
    static bool QuitRequested();
    static int ExitCode();

    // Device kind, machine language and memory, no quit request (tests).
    static void Reset();
};
