/*
 * Names the units, hole and par captions, course surfaces and ball markers shown on screen. The
 * unit and caption methods let Select choose from a table that holds the non-English wordings,
 * while surface names come from one full table per language, indexed by area code. Area and
 * SpeedUnit are the branching entry points: one picks the language method, the other the unit
 * method. Lookups by a code or slot outside the table answer with a single blank, not an empty
 * string.
 */
#include "services/GolfLangString.h"

#include <array>

#include "model/GolfLangMode.h"

namespace _GolfLib {

namespace {

using Table3 = std::array<std::string_view, 3>;  // Korean, Japanese, Chinese simplified
using Table4 = std::array<std::string_view, 4>;  // ... and Chinese traditional

// Surface names indexed by `_GOLF_AREA` code 0..26; code 0 (no surface), the cup (8) and the
// unused codes 11..19 have no name.
using AreaTable = std::array<std::string_view, 27>;

// Position is the area code, so the blanks must stay in place. Codes 4 and 5 both read as bunker
// and codes 20 to 26 all read as out of bounds; all four tables follow this layout.
constexpr AreaTable kAreaEnglish{
    " ",      "GREEN", "FAIRWAY", "ROUGH", "BUNKER", "BUNKER", "ROAD", "WATER", " ",
    "HAZARD", "APRON", " ",       " ",     " ",      " ",      " ",    " ",     " ",
    " ",      " ",     "O.B",     "O.B",   "O.B",    "O.B",    "O.B",  "O.B",   "O.B",
};

// Laid out three to a row, so code 9 opens the fourth row. The apron and out-of-bounds entries
// keep their Latin spelling.
constexpr AreaTable kAreaJapan{
    " ",        "グリーン",   "フェアウェイ",
    "ラフ",     "バンカー",   "バンカー",
    "カート道", "ウォーター", " ",
    "ハザード", "APRON",      " ",
    " ",        " ",          " ",
    " ",        " ",          " ",
    " ",        " ",          "O.B",
    "O.B",      "O.B",        "O.B",
    "O.B",      "O.B",        "O.B",
};

// The only non-English table with a local word for every named code, the apron and out of bounds
// included.
constexpr AreaTable kAreaChina{
    " ",    "果岭",   "球道", "长草区", "沙坑", "沙坑", "人道", "水障碍", " ",
    "障碍", "短草区", " ",    " ",      " ",    " ",    " ",    " ",      " ",
    " ",    " ",      "出界", "出界",   "出界", "出界", "出界", "出界",   "出界",
};

// The hazard code repeats the water word.
constexpr AreaTable kAreaTaiwan{
    " ",        "果嶺",  "球道", "長草區", "沙坑", "沙坑", "道路", "水障礙區", " ",
    "水障礙區", "APRON", " ",    " ",      " ",    " ",    " ",    " ",        " ",
    " ",        " ",     "O.B",  "O.B",    "O.B",  "O.B",  "O.B",  "O.B",      "O.B",
};

std::string AreaName(const AreaTable& table, int area) {
    // Stops negative codes before the cast to an unsigned index. Code 0 would give the same blank
    // from the table; 27 is the first code past the end.
    if (area < 1 || area >= static_cast<int>(table.size())) {
        return " ";
    }
    return std::string(table[static_cast<std::size_t>(area)]);
}

}  // namespace

// Tables of three entries leave Chinese traditional on the English text; an entry equal to the
// English text is a language without a wording of its own.

std::string GolfLangString::Hole(int langMode) {
    static constexpr Table3 kOwn{"Hole", "ホール", "洞"};
    return Select(langMode, "Hole", kOwn);
}

std::string GolfLangString::Par(int langMode) {
    static constexpr Table3 kOwn{"Par", "パー", "Par"};
    return Select(langMode, "Par", kOwn);
}

std::string GolfLangString::Unit(int langMode, bool meter) {
    static constexpr Table3 kMeter{"미터", "メートル", "米"};
    // Three entries, so traditional Chinese gets Meter or Yard here, while DistUnit_Meter and
    // DistUnit_Yard have words for it. The two sets of methods are therefore not interchangeable.
    static constexpr Table3 kYard{"야드", "ヤード", "码"};
    return meter ? Select(langMode, "Meter", kMeter) : Select(langMode, "Yard", kYard);
}

std::string GolfLangString::UnitMin(int langMode, bool meter) {
    // Short forms with the same texts as DistUnit_Meter2 and DistUnit_Yard2, but chosen by a flag;
    // a changed wording belongs in both places.
    static constexpr Table3 kMeter{"m", "m", "米"};
    static constexpr Table3 kYard{"yd", "yd", "码"};
    return meter ? Select(langMode, "m", kMeter) : Select(langMode, "yd", kYard);
}

std::string GolfLangString::DistUnit_Meter(int langMode) {
    static constexpr Table4 kOwn{"미터", "メートル", "米", "公尺"};
    return Select(langMode, "Meter", kOwn);
}

std::string GolfLangString::DistUnit_Yard(int langMode) {
    static constexpr Table4 kOwn{"야드", "ヤード", "码", "碼"};
    return Select(langMode, "Yard", kOwn);
}

std::string GolfLangString::DistUnit_Feet(int langMode) {
    static constexpr Table4 kOwn{"피트", "フィート", "英尺", "英尺"};
    return Select(langMode, "Feet", kOwn);
}

std::string GolfLangString::DistUnit_Meter2(int langMode) {
    static constexpr Table3 kOwn{"m", "m", "米"};
    return Select(langMode, "m", kOwn);
}

std::string GolfLangString::DistUnit_Yard2(int langMode) {
    static constexpr Table3 kOwn{"yd", "yd", "码"};
    return Select(langMode, "yd", kOwn);
}

std::string GolfLangString::DistUnit_Feet2(int langMode) {
    static constexpr Table3 kOwn{"ft", "ft", "英尺"};
    return Select(langMode, "ft", kOwn);
}

std::string GolfLangString::TimeUnit_Second(int langMode) {
    // Korean keeps the English abbreviation, written out because the entry cannot be skipped.
    static constexpr Table4 kOwn{"sec", "秒", "秒", "秒"};
    return Select(langMode, "sec", kOwn);
}

std::string GolfLangString::AngleUnit_Right(int langMode) {
    // Side marks for an angle: English and Korean use the letters R and L, Japanese and simplified
    // Chinese one character.
    static constexpr Table3 kOwn{"R", "右", "右"};
    return Select(langMode, "R", kOwn);
}

std::string GolfLangString::AngleUnit_Left(int langMode) {
    static constexpr Table3 kOwn{"L", "左", "左"};
    return Select(langMode, "L", kOwn);
}

std::string GolfLangString::SpeedUnit_KilometresPerHour(int langMode) {
    // Only traditional Chinese differs from the English text, and as the last entry it forces the
    // three before it to be spelled out.
    static constexpr Table4 kOwn{"km/h", "km/h", "km/h", "公里/小時"};
    return Select(langMode, "km/h", kOwn);
}

// The other speed units read the same in every language.
std::string GolfLangString::SpeedUnit_MilesPerHour(int /*langMode*/) {
    return "mph";
}

std::string GolfLangString::SpeedUnit_MetersPerSecond(int /*langMode*/) {
    return "m/s";
}

std::string GolfLangString::SpeedUnit_FeetPerSecond(int /*langMode*/) {
    return "ft/s";
}

std::string GolfLangString::SpeedUnit(int langMode, int unit) {
    // Codes 0 to 3 mean km/h, mph, m/s and ft/s, the same as in
    // GolfUtil::MetersPerSecond_SpeedUnit, so a renumbering has to be made in both or a figure
    // would show the wrong unit.
    switch (unit) {
        case 0:
            return SpeedUnit_KilometresPerHour(langMode);
        case 1:
            return SpeedUnit_MilesPerHour(langMode);
        case 2:
            return SpeedUnit_MetersPerSecond(langMode);
        default:
            return SpeedUnit_FeetPerSecond(langMode);
    }
}

std::string GolfLangString::Area(int langMode, int area) {
    // Korean has no case of its own and so shows the English surface names, as does any unknown
    // mode.
    switch (langMode) {
        case static_cast<int>(_LANG_MODE::JAPAN):
            return AreaJapan(area);
        case static_cast<int>(_LANG_MODE::CHINA):
            return AreaChina(area);
        case static_cast<int>(_LANG_MODE::TAIWAN):
            return AreaTaiwan(area);
        default:
            return AreaEnglish(area);
    }
}

std::string GolfLangString::AreaEnglish(int area) {
    return AreaName(kAreaEnglish, area);
}

std::string GolfLangString::AreaJapan(int area) {
    return AreaName(kAreaJapan, area);
}

std::string GolfLangString::AreaChina(int area) {
    return AreaName(kAreaChina, area);
}

std::string GolfLangString::AreaTaiwan(int area) {
    return AreaName(kAreaTaiwan, area);
}

// Slots count from 0 while the marks count from 1: slot 0 gives ①, slot 9 gives ⑩, and -1 or 10
// gives a blank.
std::string GolfLangString::BallCircleNumber(int slot) {
    static constexpr std::array<std::string_view, 10> kCircled{"①", "②", "③", "④", "⑤",
                                                               "⑥", "⑦", "⑧", "⑨", "⑩"};
    if (slot < 0 || slot >= static_cast<int>(kCircled.size())) {
        return " ";
    }
    return std::string(kCircled[static_cast<std::size_t>(slot)]);
}

}  // namespace _GolfLib
