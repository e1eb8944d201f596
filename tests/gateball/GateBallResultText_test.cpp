/*
 * Pins the texts that GateBallResultText::Get returns for a language number and a key. One test
 * compares chosen pairs with literal strings, the other walks the key range to see which language
 * numbers share the English texts.
 */
#include "gateball/GateBallResultText.h"

#include <gtest/gtest.h>

#include <string>

using _GolfLib::_GATEBALL_TEXT;
using _GolfLib::GateBallResultText;

namespace {

// Near twins must not be merged or tidied: language 0 has "InBall" for IN_START but "Inball" for
// IN_COURT. Leading and trailing spaces count too, because the whole string is compared.
TEST(GateBallResultTextTest, LookAlikeTextsKeepTheirOwnSpelling) {
    struct Case {
        int lang;
        _GATEBALL_TEXT key;
        std::string text;
    };
    const Case cases[] = {
        {0, _GATEBALL_TEXT::IN_START, "InBall"},
        {0, _GATEBALL_TEXT::IN_COURT, "Inball"},
        {0, _GATEBALL_TEXT::LIST_BACK_START, "Move Previous  "},
        {0, _GATEBALL_TEXT::LIST_BACK, "Move Previous : "},
        {0, _GATEBALL_TEXT::LIST_SPARK_WAIT, "Next Spark Ball Move  "},
        {0, _GATEBALL_TEXT::SET_LOCATION, " Set location"},
        {0, _GATEBALL_TEXT::HEADER_INBALL, " Blow"},
        {0, _GATEBALL_TEXT::GATE1_FAIL, "1 gate fails"},
        {1, _GATEBALL_TEXT::SPARK_FOUL_DIST, "스파트 반칙 [ 10 cm ]"},
        {1, _GATEBALL_TEXT::SPARK_FOUL_TOUCH, "스파트 반칙 [ 터치 ]"},
        {1, _GATEBALL_TEXT::HEADER_SPARK, " 스파크 타격"},
        {2, _GATEBALL_TEXT::OUT, "でる"},
        {2, _GATEBALL_TEXT::LIST_BACK_START, "前の位置に移動  "},
        {3, _GATEBALL_TEXT::IN_COURT, "在里面"},
        {3, _GATEBALL_TEXT::HEADER_OUTLINE, " 外球"},
        {4, _GATEBALL_TEXT::IN_START, "在裡面"},
        {4, _GATEBALL_TEXT::LIST_SPARK_WAIT, "火花候選人移動球  "},
        {4, _GATEBALL_TEXT::LIST_TOUCH, "觸摸 : "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GateBallResultText::Get(c.lang, c.key), c.text)
            << "language " << c.lang << " key " << static_cast<int>(c.key);
    }
}

TEST(GateBallResultTextTest, LanguagesOutsideOneToFourTakeEnglish) {
    // The cast covers 0 up to LIST_TOUCH, so a key numbered above it goes unchecked until this
    // bound moves.
    for (int k = 0; k <= static_cast<int>(_GATEBALL_TEXT::LIST_TOUCH); ++k) {
        const auto key = static_cast<_GATEBALL_TEXT>(k);
        const std::string_view english = GateBallResultText::Get(0, key);
        EXPECT_FALSE(english.empty()) << k;
        for (const int lang : {-1, 5, 7}) {
            EXPECT_EQ(GateBallResultText::Get(lang, key), english) << lang << " key " << k;
        }
        // Guards the other side of the fallback: language 2 must differ from English for each key.
        EXPECT_NE(GateBallResultText::Get(2, key), english) << k;
    }
}

}  // namespace
