/*
 * Pins down how the language setting is read from LangMode.txt, chosen when that file is absent,
 * and written back. The tests work on real files through Write and Read, and run LangMode_FileLoad
 * on a fresh GolfPlay before checking both m_LangMode and the bytes on disk. The device language
 * and the data folder are set through static calls rather than on the object, so they have to be
 * in place before the load that uses them.
 */
#include <gtest/gtest.h>

#include "OptionFileFixture.h"
#include "model/GolfOption.h"
#include "model/GolfPlay.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformLog.h"

using namespace _GolfLib;

namespace {

constexpr auto kCompany = _COMPILE_COMPANY::BRELLIN;
constexpr auto kLanguages = _COMPILE_LANGUAGE::ALL;

using LangModeFileTest = OptionFileTest;

TEST_F(LangModeFileTest, TheFirstLineGivesTheLanguageAndAnythingOutsideZeroToFourEnglish) {
    struct Case {
        const char* file;
        _LANG_MODE expected;  // starting from Korean, so "unchanged" shows
    };
    // Three outcomes are covered: a whole number from 0 to 4 selects that language, other text
    // gives English, and a blank first line leaves the field alone. "3x" is English because the
    // entire line must be a number, and "\n2\n" stays Korean because the 2 on the second line is
    // not looked at. A "1" row would prove nothing here, since its result equals the starting
    // value.
    for (const Case& c : {
             Case{"0\n", _LANG_MODE::ENGLISH},
             Case{"2\n", _LANG_MODE::JAPAN},
             Case{"4", _LANG_MODE::TAIWAN},
             Case{"3\r\n", _LANG_MODE::CHINA},
             Case{" 2 \n", _LANG_MODE::JAPAN},
             Case{"2\n9\n", _LANG_MODE::JAPAN},
             Case{"7\n", _LANG_MODE::ENGLISH},
             Case{"5", _LANG_MODE::ENGLISH},
             Case{"-1", _LANG_MODE::ENGLISH},
             Case{"abc", _LANG_MODE::ENGLISH},
             Case{"3x", _LANG_MODE::ENGLISH},
             Case{"99999999999", _LANG_MODE::ENGLISH},
             Case{"", _LANG_MODE::KOREA},
             Case{"\n2\n", _LANG_MODE::KOREA},
             Case{"  \n", _LANG_MODE::KOREA},
             // A byte-order mark before the first line is no part of it.
             Case{"\xEF\xBB\xBF"
                  "2\n",
                  _LANG_MODE::JAPAN},
             Case{"\xEF\xBB\xBF"
                  "0",
                  _LANG_MODE::ENGLISH},
             Case{"\xEF\xBB\xBF", _LANG_MODE::KOREA},
             Case{"\xEF\xBB\xBF"
                  "\n2\n",
                  _LANG_MODE::KOREA},
         }) {
        Write("LangMode.txt", c.file);
        GolfPlay play;
        play.m_LangMode = _LANG_MODE::KOREA;
        play.LangMode_FileLoad(kCompany, kLanguages);
        EXPECT_EQ(play.m_LangMode, c.expected) << '"' << c.file << '"';
        EXPECT_EQ(Read("LangMode.txt"), c.file) << "an existing file is not rewritten";
    }
}

// A huge language file is refused after reading no more than one line's cap: the language
// stays, one line is logged.
TEST_F(LangModeFileTest, AnOversizedFileIsRefusedWithOneLogLine) {
    // One unbroken line of 20 MiB. Reading a shortened piece of it would yield Japanese or
    // English, so a language that is still Korean shows the content was refused, not cut.
    Write("LangMode.txt", std::string(20 * 1024 * 1024, '2'));
    GolfPlay play;
    play.m_LangMode = _LANG_MODE::KOREA;
    // The log tail is shared, so it is emptied first; the count of one then belongs to this load
    // alone.
    PlatformLog::ClearTail();
    play.LangMode_FileLoad(kCompany, kLanguages);
    EXPECT_EQ(play.m_LangMode, _LANG_MODE::KOREA);
    EXPECT_EQ(PlatformLog::Tail().size(), 1u);
}

TEST_F(LangModeFileTest, AMissingFileTakesTheSystemLanguageAndWritesIt) {
    struct Case {
        SystemLanguage system;
        _LANG_MODE expected;
        const char* file;
    };
    for (const Case& c : {
             Case{SystemLanguage::English, _LANG_MODE::ENGLISH, "0\n"},
             Case{SystemLanguage::Korean, _LANG_MODE::KOREA, "1\n"},
             Case{SystemLanguage::Japanese, _LANG_MODE::JAPAN, "2\n"},
             Case{SystemLanguage::ChineseSimplified, _LANG_MODE::CHINA, "3\n"},
             Case{SystemLanguage::ChineseTraditional, _LANG_MODE::TAIWAN, "4\n"},
             Case{SystemLanguage::Other, _LANG_MODE::ENGLISH, "0\n"},
         }) {
        // The load in the previous row wrote the file; left in place, it would be read instead of
        // the system language.
        std::filesystem::remove(folder_ / "LangMode.txt");
        PlatformInfo::SetLanguage(c.system);
        EXPECT_EQ(GolfPlay::LangMode_Base(kCompany, kLanguages), c.expected);
        GolfPlay play;
        play.m_LangMode = _LANG_MODE::KOREA;
        play.LangMode_FileLoad(kCompany, kLanguages);
        EXPECT_EQ(play.m_LangMode, c.expected);
        EXPECT_EQ(Read("LangMode.txt"), c.file);
    }
}

TEST_F(LangModeFileTest, FirstLaunchOnAKoreanDeviceWritesKoreanAndMetres) {
    PlatformInfo::SetLanguage(SystemLanguage::Korean);
    // Must come before both loads, which create their files in this folder.
    AppPaths::SetDataFolder(PathOf("fresh"));  // not there yet
    GolfPlay play;
    GolfOption option;
    play.LangMode_FileLoad(kCompany, kLanguages);
    option.FileLoad();
    EXPECT_EQ(Read("fresh/LangMode.txt"), "1\n");
    const auto lines = FileSystem::SplitLines(Read("fresh/Option.txt"));
    ASSERT_EQ(lines.size(), 126u);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(option.m_DistUnit, 0);
}

TEST_F(LangModeFileTest, SaveWritesOneDecimalLineAtomically) {
    GolfPlay play;
    play.m_LangMode = _LANG_MODE::CHINA;
    ASSERT_TRUE(play.LangMode_FileSave());
    EXPECT_EQ(Read("LangMode.txt"), "3\n");
    play.m_LangMode = _LANG_MODE::JAPAN;
    // The new content "2\n" is two bytes, so a fault at a count of 1 falls in the middle of the
    // write. The save has to report failure and leave the earlier "3\n" whole.
    AtomicFile::SetFaultHook([](std::size_t written) { return written == 1; });
    EXPECT_FALSE(play.LangMode_FileSave());
    // The hook is static and would also fail later saves. The check above is an EXPECT, not an
    // ASSERT, so this reset runs even when that check fails.
    AtomicFile::SetFaultHook({});
    EXPECT_EQ(Read("LangMode.txt"), "3\n");
}

TEST(GolfPlayLangMode, BaseChangeKeepsZeroToFourAndGivesEnglishOtherwise) {
    // Runs two values past each end of the accepted range, so both limits are crossed.
    for (int language = -2; language <= 6; ++language) {
        const _LANG_MODE expected = language >= 0 && language <= 4
                                        ? static_cast<_LANG_MODE>(language)
                                        : _LANG_MODE::ENGLISH;
        EXPECT_EQ(GolfPlay::LangMode_BaseChange(kLanguages, language), expected) << language;
    }
}

}  // namespace
