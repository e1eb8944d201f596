/*
 * Checks how language and memory size are worked out from text and environment variables, and that
 * values set by code win over them. The parsers are tested on plain strings first, then the
 * getters that read the live process and machine. What code sets is held in static state shared by
 * the whole process, so the tests run on a fixture that resets it.
 */
#include "platform/os/PlatformInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

class PlatformInfoTest : public testing::Test {
  protected:
    // Clears on both sides of a test, so neither an earlier override nor one made here reaches
    // another test.
    void SetUp() override { PlatformInfo::Reset(); }
    void TearDown() override { PlatformInfo::Reset(); }
};

TEST_F(PlatformInfoTest, LanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The whole language code has to match, so "kok" and "zhx" are not cut down to "ko" and "zh".
    // For Chinese the script or region decides, in either case and after "_" or "-".
    const Case cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"ZH_tw", SystemLanguage::ChineseTraditional},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::Other},
        {"kok_IN", SystemLanguage::Other},  // Konkani, not Korean
        {"zhx", SystemLanguage::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlatformInfo::LanguageFromLocale(c.locale), c.language) << c.locale;
    }
}

TEST_F(PlatformInfoTest, LanguageFromEnvironmentUnlessSet) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    // An empty optional marks a variable that was not set, as opposed to one set to "".
    Saved saved[] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
    for (Saved& s : saved) {
        if (const char* v = std::getenv(s.name)) {
            s.value = v;
        }
    }
    setenv("LANG", "ko_KR.UTF-8", 1);
    setenv("LC_MESSAGES", "", 1);  // empty ones are skipped
    // LC_ALL wins over LANG, so one inherited from the shell would hide the Korean value.
    unsetenv("LC_ALL");
    EXPECT_EQ(PlatformInfo::Language(), SystemLanguage::Korean);
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(PlatformInfo::Language(), SystemLanguage::Japanese);
    PlatformInfo::SetLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(PlatformInfo::Language(), SystemLanguage::ChineseTraditional);
    for (const Saved& s : saved) {
        s.value ? setenv(s.name, s.value->c_str(), 1) : unsetenv(s.name);
    }
}

TEST_F(PlatformInfoTest, MemTotal) {
    struct Case {
        const char* meminfo;
        int megabytes;
    };
    // Kilobytes are divided by 1024 and rounded down: 921600 gives 900, 921599 gives 899. A
    // missing line, number or unit gives 0.
    const Case cases[] = {
        {"MemTotal:       16318480 kB\nMemFree:  1 kB\n", 15936},
        {"MemFree:  1 kB\nMemTotal: 921600 kB\n", 900},
        {"MemTotal: 921599 kB", 899},
        {"MemTotal: 1023 kB\n", 0},
        {"MemFree: 4096 kB\n", 0},
        {"MemTotal: lots\n", 0},
        {"MemTotal: 2048\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlatformInfo::ParseMemTotalMB(c.meminfo), c.megabytes) << c.meminfo;
    }
    EXPECT_GT(PlatformInfo::SystemMemoryMB(), 0);  // this machine has a /proc/meminfo
    PlatformInfo::SetSystemMemoryMB(899);
    EXPECT_EQ(PlatformInfo::SystemMemoryMB(), 899);
}

TEST_F(PlatformInfoTest, KindAndQuit) {
    EXPECT_EQ(PlatformInfo::Kind(), PlatformKind::Device);
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    EXPECT_EQ(PlatformInfo::Kind(), PlatformKind::DevelopmentHost);

    EXPECT_FALSE(PlatformInfo::QuitRequested());
    PlatformInfo::RequestQuit(3);
    // The request is only recorded with its code; the process runs on.
    EXPECT_TRUE(PlatformInfo::QuitRequested());
    EXPECT_EQ(PlatformInfo::ExitCode(), 3);
    PlatformInfo::Reset();
    EXPECT_FALSE(PlatformInfo::QuitRequested());
    EXPECT_EQ(PlatformInfo::ExitCode(), 0);
}

}  // namespace
