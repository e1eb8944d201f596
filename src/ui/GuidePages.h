#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The page texts of the two guides. A page holds its lines per interface language (English,
// Korean, Japanese, Chinese simplified, Chinese traditional); its text is the join of one
// language's lines, built anew each time it is shown.
using GuideLines = std::vector<std::string_view>;
using GuidePage = std::array<GuideLines, 5>;
using GuideTab = std::vector<GuidePage>;

inline GuidePage Page(std::initializer_list<std::string_view> en,
                      std::initializer_list<std::string_view> ko,
                      std::initializer_list<std::string_view> ja,
                      std::initializer_list<std::string_view> zh,
                      std::initializer_list<std::string_view> tw) {
    return {GuideLines(en), GuideLines(ko), GuideLines(ja), GuideLines(zh), GuideLines(tw)};
}

// One line in the five languages, same order.
using GuideRow = std::array<std::string_view, 5>;

// A page from its lines given row by row, every row in all five languages.
inline GuidePage Rows(std::initializer_list<GuideRow> rows) {
    GuidePage page;
    for (const GuideRow& row : rows) {
        for (std::size_t lang = 0; lang < page.size(); ++lang) {
            page[lang].push_back(row[lang]);
        }
    }
    return page;
}

// The text of a page in language `langMode` (any value outside 1..4 gives English).
std::string GuidePageText(const GuidePage& page, int langMode);

// The game guide's five tabs and the gateball guide's seven, one table per tab.
const GuideTab& GameGuideTab0();
const GuideTab& GameGuideTab1();
const GuideTab& GameGuideTab2();
const GuideTab& GameGuideTab3();
const GuideTab& GameGuideTab4();
const GuideTab& GateGuideTab0();
const GuideTab& GateGuideTab1();
const GuideTab& GateGuideTab2();
const GuideTab& GateGuideTab3();
const GuideTab& GateGuideTab4();
const GuideTab& GateGuideTab5();
const GuideTab& GateGuideTab6();
