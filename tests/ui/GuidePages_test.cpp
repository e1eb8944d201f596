/*
 * Checks the texts of the two guides, which are stored as tables: a tab holds pages, a page holds
 * five languages, and a language holds lines. kTabs lists the twelve tabs with their expected
 * English headings, and the form tests walk every page against that list and against the page's
 * English text. Small helpers join lines, collect numbers and count words, so translations can be
 * compared without knowing the language. The later tests pin single lines and what GuidePageText
 * returns, including for a language out of range.
 */
#include "ui/GuidePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

// In the order of the language index within a page, so 0 is English and 1 Korean. Used only to
// label failures.
constexpr std::array<const char*, 5> kLangNames{"en", "ko", "ja", "zh-Hans", "zh-Hant"};
// Compared as a whole line, with its indent and line break. The colour tag opened here is closed
// at the end of the following line.
constexpr std::string_view kYellowLine = "  <color=yellow>[ Lumbrook Game ]\n";

// One tab of either guide. The guide flag and the tab number pick out the pages with special
// rules, and the length of the headings is also the number of pages that can be reached.
struct TabCase {
    const char* name;
    const GuideTab& (*table)();
    bool gameGuide;
    int tab;
    std::vector<std::string_view> headings;  // English, every page the buttons reach
};

// The headings stand in page order, and each must equal the first English line of its page
// exactly, with the mark in front and the line break. A page added, removed or moved in the tables
// needs the same change here.
const std::vector<TabCase> kTabs{
    {"GameGuideTab0",
     &GameGuideTab0,
     true,
     0,
     {"◈ Registerable sensor\n", "◈ Power on the sensor [ ORBELA,MARVEK ]\n",
      "◈ Change sensor mode [ ORBELA,MARVEK ]\n", "◈ Enable Bluetooth\n",
      "◈ Sensor mode selection\n", "◈ Sensor registration button\n", "◈ Sensor registration\n"}},
    {"GameGuideTab1",
     &GameGuideTab1,
     true,
     1,
     {"◈ Sensor installation components [ ORBELA,MARVEK ]\n",
      "◈ How to secure the clip [ ORBELA,MARVEK ]\n", "◈ Place on sensor clip [ ORBELA,MARVEK ]\n",
      "◈ Sensor direction check [ ORBELA,MARVEK ]\n"}},
    {"GameGuideTab2",
     &GameGuideTab2,
     true,
     2,
     {"◈ Swing ready location\n", "◈ Click the button\n", "◈ Please wait\n", "◈ Swing\n",
      "◈ When the ball does not move\n"}},
    {"GameGuideTab3",
     &GameGuideTab3,
     true,
     3,
     {"◈ Touch\n", "◈ Distance control\n", "◈ Let go of one's hands.\n"}},
    {"GameGuideTab4",
     &GameGuideTab4,
     true,
     4,
     {"◈ Mirroring\n", "◈ Sensor / Touch Mode\n", "◈ Use video\n", "◈ Reset count\n",
      "◈ Reverse video\n", "◈ TTS( text to speech )\n", "◈ Move video line\n", "◈ Minimap\n",
      "◈ Scorecard\n", "◈ How to stop the time\n"}},
    {"GateGuideTab0",
     &GateGuideTab0,
     false,
     0,
     {"◈ Source of data\n", "◈ Stadium size\n", "◈ Gate size\n", "◈ Goal Pole size\n", "◈ Stick\n",
      "◈ Ball\n", "◈ Start area\n"}},
    {"GateGuideTab1",
     &GateGuideTab1,
     false,
     1,
     {"◈ The number of people in the game\n", "◈ Game time\n", "◈ Hitting order and ball\n",
      "◈ Time Over\n", "◈ Scoring order\n", "◈ Scoring system\n",
      "◈ Finish condition of the ball\n", "◈ End of game\n", "◈ Decision of victory or defeat\n",
      "◈ Perfect Game\n"}},
    {"GateGuideTab2",
     &GateGuideTab2,
     false,
     2,
     {"◈ Start blow\n", "◈ Ball position\n", "◈ Temporary Movement Action\n", "◈ Pass Failure\n",
      "◈ Out\n", "◈ Touch [ 1 ]\n", "◈ Touch [ 2 ] : Gate\n", "◈ Touch [ 3 ] : Gate ☞ Out\n",
      "◈ Gate [ 1 ]\n", "◈ Gate [ 2 ] : Out\n", "◈ Gate [ 3 ] : Touch\n",
      "◈ Gate [ 4 ] : Touch ☞ My ball ☞ Out\n", "◈ Gate [ 5 ] : Touch ☞ Touch ball ☞ Out\n"}},
    {"GateGuideTab3",
     &GateGuideTab3,
     false,
     3,
     {"◈ State description of the ball\n",
      "◈ Move blow\n",
      "◈ Touch [ 1 ] : Touch foul\n",
      "◈ Touch [ 2 ]\n",
      "◈ Touch [ 3 ] : Multiple touches\n",
      "◈ Touch [ 4 ] : My ball ☞ Out\n",
      "◈ Touch [ 5 ] : Touch ball ☞ Out\n",
      "◈ Touch [ 6 ] : My ball ☞ Gate\n",
      "◈ Touch [ 7 ] : My ball ☞ Gate ☞ Out\n",
      "◈ Touch [ 8 ] : Touch ball ☞ Gate\n",
      "◈ Touch [ 9 ] : Touch ball ☞ Gate ☞ Out\n",
      "◈ Touch [ 10 ] : My ball ☞ Completed\n",
      "◈ Touch [ 11 ] : Touch ball ☞ Completed\n",
      "◈ Gate [ 1 ] : Pass\n",
      "◈ Gate [ 2 ] : Fail\n",
      "◈ Gate [ 3 ] : Fail\n",
      "◈ Gate [ 4 ] : Fail\n",
      "◈ Gate [ 5 ] : Pass ☞ Out\n",
      "◈ Gate [ 6 ] : Pass ☞ Touch\n",
      "◈ Gate [ 7 ] : Pass ☞ Touch ☞ My ball ☞ Out\n",
      "◈ Gate [ 8 ] : Pass ☞ Touch ☞ Touch ball ☞ Out\n",
      "◈ Gate [ 9 ] : Pass ☞ Touch ☞ Out\n",
      "◈ Completed\n",
      "◈ Completed : Touch\n"}},
    {"GateGuideTab4",
     &GateGuideTab4,
     false,
     4,
     {"◈ Explanation\n",
      "◈ Move\n",
      "◈ Out\n",
      "◈ 10cm [ 1 ] : Foul\n",
      "◈ 10cm [ 2 ] : Refraction ☞ Foul\n",
      "◈ 10cm [ 3 ] : Out ☞ Not foul\n",
      "◈ 10cm [ 4 ] : Completed ☞ Refraction ☞ Not foul\n",
      "◈ Touch foul [ 1 ] : Refraction ☞ My ball ☞ Touch\n",
      "◈ Touch foul [ 2 ] : Refraction ☞ My ball ☞ Touch\n",
      "◈ Touch [ 1 ]\n",
      "◈ Touch [ 2 ] : Out\n",
      "◈ Touch [ 3 ] : Out\n",
      "◈ Touch [ 4 ] : Gate\n",
      "◈ Touch [ 5 ] : Completed\n",
      "◈ Gate [ 1 ]\n",
      "◈ Gate [ 2 ] : Out\n",
      "◈ Gate [ 3 ] : Touch\n",
      "◈ Gate [ 4 ] : Touch ☞ Out\n",
      "◈ Gate [ 5 ] : Touch ☞ Out\n",
      "◈ Completed [ 1 ]\n",
      "◈ Completed [ 2 ] : Refraction ☞ Touch\n",
      "◈ Completed [ 3 ] : Touch\n"}},
    {"GateGuideTab5",
     &GateGuideTab5,
     false,
     5,
     {"◈ Explanation\n", "◈ Judgment\n", "◈ location [ 1 ]\n", "◈ location [ 2 ] : Move\n",
      "◈ location [ 3 ] : Foul\n", "◈ Out [ 1 ]\n", "◈ Out [ 2 ] : Touch\n",
      "◈ Out [ 3 ] : In ☞ Out\n", "◈ Inball\n", "◈ Touch [ 1 ] : Move\n", "◈ Touch [ 2 ] : Gate\n",
      "◈ Touch [ 3 ] : 골폴\n", "◈ Gate [ 1 ]\n", "◈ Gate [ 2 ] : Collide\n",
      "◈ Gate [ 3 ] : Collide ☞ Move\n", "◈ GOAL POLE [ 1 ] : Collide\n",
      "◈ GOAL POLE [ 2 ] : Collide ☞ Move\n"}},
    {"GateGuideTab6",
     &GateGuideTab6,
     false,
     6,
     {"◈ Request to correct text error\n", "◈ Developer\n"}},
};

// Adds no separator, since the lines bring their own line breaks.
std::string Join(const GuideLines& lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
    }
    return text;
}

// The numbers a text states: its runs of ASCII digits and its circled digits, each once, sorted.
// Markup tags are no statement.
std::vector<std::string> Numbers(const std::string& page) {
    // Tags go first, or the 17 of a size tag would count as a number of the text.
    static const std::regex kTag("<[^>]*>");
    // The circled digits take several bytes each in UTF-8, and a char regex works byte by byte.
    // They are therefore written as alternatives, not as a character class, which would match
    // single bytes of them.
    static const std::regex kNumber("[0-9]+|①|②|③|④|⑤|⑥|⑦|⑧|⑨|⑩");
    const std::string text = std::regex_replace(page, kTag, "");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kNumber);
         it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    // Sorting brings equal numbers together, which unique needs. The order is that of strings: a
    // page with 2, 10 and 10 gives "10", "2". A translation may thus repeat or reorder numbers but
    // not drop or add one.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Counts without overlap by searching on behind each hit. The word must not be empty, or the
// search would never move forward.
int Count(const std::string& text, std::string_view word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos;
         at = text.find(word, at + word.size())) {
        ++n;
    }
    return n;
}

// The pages of the game guide that end without a final line break.
bool EndsOpen(const TabCase& tab, std::size_t page) {
    // Page numbers start at 0: these are the first three sensor pages and the page on the
    // installation components.
    return tab.gameGuide && ((tab.tab == 0 && page <= 2) || (tab.tab == 1 && page == 0));
}

// The pages with a yellow note, all in the gate guide: the stadium size, the number of people, the
// game time and the time over page.
bool HasYellowNote(const TabCase& tab, std::size_t page) {
    return !tab.gameGuide &&
           ((tab.tab == 0 && page == 1) || (tab.tab == 1 && (page == 0 || page == 1 || page == 3)));
}

// Walks all tabs, pages and languages with the English text as the yardstick: each translation
// must have as many lines, the same set of numbers and the same count of certain words and tags.
TEST(GuidePagesTest, EveryPageKeepsTheFormInEveryLanguage) {
    int pages = 0;
    for (const TabCase& tab : kTabs) {
        const GuideTab& table = tab.table();
        const std::size_t reachable = tab.headings.size();
        // The fifth tab of the game guide holds one page more than its headings, 11 against 10:
        // the blank page that no button reaches. Its form is checked too, but it stays out of the
        // page total.
        ASSERT_EQ(table.size(), reachable + (tab.gameGuide && tab.tab == 4 ? 1 : 0)) << tab.name;
        pages += static_cast<int>(reachable);
        for (std::size_t p = 0; p < table.size(); ++p) {
            const GuidePage& page = table[p];
            const std::string english = Join(page[0]);
            for (std::size_t lang = 0; lang < page.size(); ++lang) {
                SCOPED_TRACE(std::string(tab.name) + " page " + std::to_string(p) + " " +
                             kLangNames[lang]);
                const GuideLines& lines = page[lang];
                const std::string text = Join(lines);
                // A fatal check, like the one below it, because the lines are indexed from here
                // on.
                ASSERT_EQ(lines.size(), page[0].size());
                ASSERT_GE(lines.size(), 2u);
                // Four bytes, not four characters: the mark takes three in UTF-8 and the space
                // one.
                EXPECT_EQ(lines[0].substr(0, 4), "◈ ");
                EXPECT_TRUE(lines[0].ends_with("\n"));
                for (std::size_t i = 1; i < lines.size(); ++i) {
                    EXPECT_TRUE(lines[i].starts_with("  ")) << lines[i];
                    const bool last = i + 1 == lines.size();
                    // Every line ends with a line break, except the last line of the pages named
                    // in EndsOpen, which must not have one.
                    EXPECT_EQ(lines[i].ends_with("\n"), !(last && EndsOpen(tab, p))) << lines[i];
                    // Rules out a break in the middle of a line: one that ends with a break has
                    // just that one, and an open last line has none.
                    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\n'),
                              lines[i].ends_with("\n") ? 1 : 0);
                }
                EXPECT_EQ(Numbers(text), Numbers(english));
                EXPECT_EQ(Count(text, "ORBELA,MARVEK"), Count(english, "ORBELA,MARVEK"));
                EXPECT_EQ(Count(text, "MOBILE"), Count(english, "MOBILE"));
                const bool yellow = HasYellowNote(tab, p);
                EXPECT_EQ(Count(text, "<color=yellow>"), yellow ? 1 : 0);
                if (yellow) {
                    const auto at = std::find(lines.begin(), lines.end(), kYellowLine);
                    ASSERT_NE(at, lines.end());
                    // Makes sure that there is a line after the yellow one before it is read as
                    // at[1].
                    ASSERT_NE(at + 1, lines.end());
                    EXPECT_TRUE(at[1].ends_with("</color>\n")) << at[1];
                    EXPECT_EQ(Count(text, "</color>"), 1);
                }
                // The size tag is expected only on the first page of the gate guide's fifth tab,
                // and there only in English and Japanese.
                const bool sized =
                    !tab.gameGuide && tab.tab == 4 && p == 0 && (lang == 0 || lang == 2);
                EXPECT_EQ(Count(text, "<size=17>"), sized ? 1 : 0);
                EXPECT_EQ(Count(text, "</size>"), sized ? 1 : 0);
            }
            // The blank extra page has no entry in the headings, so the index has to be held
            // within them.
            if (p < reachable) {
                EXPECT_EQ(page[0][0], tab.headings[p]) << tab.name << " page " << p;
            }
        }
    }
    // 29 pages of the game guide and 95 of the gate guide. The fixed total catches a page that
    // vanished from the table and the headings together.
    EXPECT_EQ(pages, 124);
}

TEST(GuidePagesTest, CaseNumbersInHeadingsAreTheSameInEveryLanguage) {
    // Matches a bracket holding nothing but a number: "[ 11 ]" gives 11, while a bracket with
    // model names gives no match.
    static const std::regex kCase("\\[ ([0-9]+) \\]");
    std::vector<std::string> seen;
    for (const TabCase& tab : kTabs) {
        for (const GuidePage& page : tab.table()) {
            std::smatch m;
            // A named copy is needed because the match object keeps iterators into the string, and
            // m is still read inside the language loop.
            const std::string english(page[0][0]);
            const bool numbered = std::regex_search(english, m, kCase);
            if (numbered) {
                seen.push_back(m[1]);
            }
            for (const GuideLines& lines : page) {
                const std::string heading(lines[0]);
                std::smatch n;
                // A translation must agree on whether there is a case number at all before the
                // numbers are compared, as an unmatched result has none to read.
                ASSERT_EQ(std::regex_search(heading, n, kCase), numbered) << heading;
                if (numbered) {
                    EXPECT_EQ(n[1], m[1]) << heading;
                }
            }
        }
    }
    // Shows that the pattern really found something; otherwise headings without any match would
    // agree everywhere and the test would pass. The 11 comes from the touch cases of the gate
    // guide's fourth tab.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), std::to_string(i)), seen.end()) << i;
    }
}

// A text expected on one page. A false flag means that the language is not looked at, not that the
// text must be missing there. The text may be a part of a line or a whole one.
struct LineCase {
    const char* name;
    const GuideTab& (*table)();
    std::size_t page;
    std::array<bool, 5> langs;
    std::string_view line;
};

TEST(GuidePagesTest, LinesThatStayTheSameOrDifferAsWritten) {
    constexpr std::array<bool, 5> kAll{true, true, true, true, true};
    constexpr std::array<bool, 5> kKorean{false, true, false, false, false};
    constexpr std::array<bool, 5> kNotKorean{true, false, true, true, true};
    // Some pages appear twice, with one wording for Korean and another for the rest or for English
    // alone, which pins the places where the texts differ on purpose of the table. Page numbers
    // start at 0, as in the tables.
    const std::vector<LineCase> cases{
        {"goal pole touch", &GateGuideTab5, 11, kAll, "Touch [ 3 ] : 골폴"},
        {"goal pole size", &GateGuideTab0, 3, kKorean, "◈ 골폴[Goal Pole]규격\n"},
        {"pass failure", &GateGuideTab2, 3, kKorean, "◈ 이동\n"},
        {"request form", &GateGuideTab6, 0, kAll, "  'AAAAAA' => 'BBBBBB'\n"},
        {"developer", &GateGuideTab6, 1, kNotKorean, "  Vanrik\n"},
        {"developer", &GateGuideTab6, 1, kKorean, "  반릭\n"},
        {"tie-break", &GateGuideTab1, 8, kKorean, "  1) 동점일때 완료가 많은팀\n"},
        {"tie-break",
         &GateGuideTab1,
         8,
         {true, false, false, false, false},
         "  1) Completed number\n"},
        {"end of game", &GateGuideTab1, 7, kKorean, "  후공팀 플레이까지 진행합니다.\n"},
        {"perfect game", &GateGuideTab1, 9, kKorean, "  후공팀 플레이까지 진행합니다.\n"},
        {"ten centimetres", &GateGuideTab4, 3, kKorean, "  ①,② 거리가 10cm 이하일때\n"},
        {"ten centimetres", &GateGuideTab4, 4, kKorean, "  ①,② 거리가 10cm 이하일때\n"},
        {"ten centimetres",
         &GateGuideTab4,
         3,
         {true, false, false, false, false},
         "When the distance is less than 10cm"},
        {"mode display", &GameGuideTab0, 2, kAll, "  ◀ MOBILE ▶\n"},
        {"models", &GameGuideTab0, 0, kAll, "  ORBELA,MARVEK"},
        {"court",
         &GateGuideTab0,
         1,
         {true, false, false, false, false},
         "  It is [ 20 X 15] meters in size.\n"},
    };
    for (const LineCase& c : cases) {
        const GuidePage& page = c.table()[c.page];
        for (std::size_t lang = 0; lang < 5; ++lang) {
            if (c.langs[lang]) {
                // Searches the joined page, so the position of the line within the page does not
                // matter.
                EXPECT_NE(Join(page[lang]).find(c.line), std::string::npos)
                    << c.name << " " << kLangNames[lang];
            }
        }
    }
}

// The last line of these pages is just its indent and a line break, and GuidePageText has to keep
// it, not trim it away.
TEST(GuidePagesTest, PagesEndingOnAnEmptyLine) {
    for (const GuidePage* page : {&GateGuideTab1()[5], &GateGuideTab6()[0], &GateGuideTab6()[1]}) {
        for (int lang = 0; lang < 5; ++lang) {
            EXPECT_TRUE(GuidePageText(*page, lang).ends_with("\n  \n")) << lang;
        }
    }
    // The English scoring page contains a tab character, which must come through as well.
    EXPECT_NE(GuidePageText(GateGuideTab1()[5], 0).find('\t'), std::string::npos);
}

// The page behind the ten reachable ones: a heading with only the mark, then four lines with only
// their indent. Language 5 is already out of range and goes through the fallback to English.
TEST(GuidePagesTest, TheUnreachableTipPageIsBlankInEveryLanguage) {
    for (int lang = 0; lang < 6; ++lang) {
        EXPECT_EQ(GuidePageText(GameGuideTab4()[10], lang), "◈ \n  \n  \n  \n  \n") << lang;
    }
}

TEST(GuidePagesTest, ALanguageOutOfRangeGivesEnglish) {
    // One value below the range, the first one above it and one far beyond; valid languages run
    // from 0 to 4.
    for (int lang : {-1, 5, 99}) {
        EXPECT_EQ(GuidePageText(GateGuideTab1()[2], lang), GuidePageText(GateGuideTab1()[2], 0));
    }
    // Korean has to differ from English on this page, or the comparisons above would hold whatever
    // language was chosen.
    EXPECT_NE(GuidePageText(GateGuideTab1()[2], 1), GuidePageText(GateGuideTab1()[2], 0));
}

}  // namespace
