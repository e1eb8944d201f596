/*
 * Checks the text that EnumName yields for seven enumerations through one table of cases. Each
 * call runs while the table is built, and a single loop then compares the stored text with the
 * expected one. Casts supply values without a member, such as 13 or -1, which must come out as
 * plain decimal numbers.
 */
#include "model/GolfEnumName.h"

#include <gtest/gtest.h>

#include <string>

#include "play/GolfAreaName.h"

namespace {

using namespace _GolfLib;

// Each enumeration shows its members by name and any other value by its number.
TEST(GolfEnumName, MembersByNameOtherValuesByNumber) {
    struct Case {
        // Held as std::string so that EXPECT_EQ compares characters with expected; two const char
        // pointers would be compared by address.
        std::string shown;
        const char* expected;
    };
    const Case cases[] = {
        {EnumName(_BALL_STATE::READY), "READY"},
        {EnumName(_BALL_STATE::MOVE), "MOVE"},
        {EnumName(_BALL_STATE::STOP), "STOP"},
        {EnumName(static_cast<_BALL_STATE>(13)), "13"},
        {EnumName(_BALL_STATE_MOVE::BOUND), "BOUND"},
        {EnumName(static_cast<_BALL_STATE_MOVE>(1)), "1"},
        {EnumName(static_cast<_GOLF_CLUB>(51)), "PUTTER"},
        {EnumName(_GOLF_CLUB::WEDGE_P), "WEDGE_P"},
        {EnumName(static_cast<_GOLF_CLUB>(7)), "7"},
        {EnumName(static_cast<_GOLF_CLUB>(-1)), "-1"},
        {EnumName(_GOLF_LEVEL::LOW), "LOW"},
        {EnumName(_GOLF_LEVEL::MAX), "MAX"},
        {EnumName(static_cast<_GOLF_LEVEL>(4)), "4"},
        {EnumName(_COMPILE_COMPANY::BRELLIN), "BRELLIN"},
        {EnumName(_COMPILE_COMPANY::KELVO), "KELVO"},
        {EnumName(static_cast<_COMPILE_COMPANY>(6)), "6"},
        {EnumName(_COMPILE_LANGUAGE::ALL), "ALL"},
        {EnumName(_COMPILE_LANGUAGE::ENG_KOREA_CHINA), "ENG_KOREA_CHINA"},
        {EnumName(static_cast<_COMPILE_LANGUAGE>(6)), "6"},
        {EnumName(_GOLF_AREA::ROUGH), "ROUGH"},
        {EnumName(_GOLF_AREA::OB_OUT), "OB_OUT"},
        {EnumName(_GOLF_AREA::GB_OUT2), "GB_OUT2"},
        {EnumName(static_cast<_GOLF_AREA>(30)), "30"},
        {EnumName(_GOLF_AREA::MINI_GAME_SCORE), "MINI_GAME_SCORE"},
    };
    // A cast to a number that does have a member still shows the name, as 51 gives PUTTER.
    for (const Case& c : cases) {
        EXPECT_EQ(c.shown, c.expected);
    }
}

}  // namespace
