/*
 * Checks the small result records: what they hold when new, and how the shorter forms of SetPos
 * and SetPos2 treat the components they are not given. First and Second turn the two points of a
 * record into arrays, so a whole point is compared at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <iterator>

#include "FieldTable.h"
#include "model/GameRetNum.h"
#include "model/GameRetPos.h"
#include "model/GameRetPos2.h"

namespace {

using _GameLib::GameRetNum;
using _GameLib::GameRetPos;
using _GameLib::GameRetPos2;

// Takes the GameRetPos part, so it also reads the first point of a GameRetPos2.
std::array<float, 4> First(const GameRetPos& r) {
    return {r.m_PosX, r.m_PosY, r.m_PosZ, r.m_PosW};
}
std::array<float, 4> Second(const GameRetPos2& r) {
    return {r.m_PosX2, r.m_PosY2, r.m_PosZ2, r.m_PosW2};
}

TEST(GameRetTest, NewRecordsHoldNothing) {
    const GameRetNum n;
    const GameRetPos2 p;
    ExpectFields({
        {"GameRetNum::m_Ret", n.m_Ret, false},
        {"GameRetNum::m_NumN", n.m_NumN, 0},
        {"GameRetNum::m_NumF", n.m_NumF, 0.0f},
        {"GameRetNum::m_Dist", n.m_Dist, 0.0f},
        {"GameRetPos2::m_Ret", p.m_Ret, false},
    });
    EXPECT_EQ(First(p), (std::array<float, 4>{}));
    EXPECT_EQ(Second(p), (std::array<float, 4>{}));
}

// Each form, after a full one, zeroes the components it is not given and leaves the flag and
// the other point alone.
TEST(GameRetTest, ShorterSetPosClearsTheRest) {
    struct Case {
        void (*first)(GameRetPos2&);
        void (*second)(GameRetPos2&);
        std::array<float, 4> want;
    };
    const Case cases[] = {
        {[](GameRetPos2& r) { r.SetPos(1.0f); },
         [](GameRetPos2& r) { r.SetPos2(1.0f); },
         {1.0f, 0.0f, 0.0f, 0.0f}},
        {[](GameRetPos2& r) { r.SetPos(1.0f, 2.0f); },
         [](GameRetPos2& r) { r.SetPos2(1.0f, 2.0f); },
         {1.0f, 2.0f, 0.0f, 0.0f}},
        {[](GameRetPos2& r) { r.SetPos(1.0f, 2.0f, 3.0f); },
         [](GameRetPos2& r) { r.SetPos2(1.0f, 2.0f, 3.0f); },
         {1.0f, 2.0f, 3.0f, 0.0f}},
        {[](GameRetPos2& r) { r.SetPos(1.0f, 2.0f, 3.0f, 4.0f); },
         [](GameRetPos2& r) { r.SetPos2(1.0f, 2.0f, 3.0f, 4.0f); },
         {1.0f, 2.0f, 3.0f, 4.0f}},
    };
    // Nines fill both points before a call, so a component that is left alone differs from one
    // that is zeroed: SetPos(1, 2) must turn 9, 9, 9, 9 into 1, 2, 0, 0.
    constexpr std::array<float, 4> kOld = {9.0f, 9.0f, 9.0f, 9.0f};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i + 1);
        const Case& c = cases[i];
        GameRetPos2 r;
        // The flag is false in a new record, so it is raised here to make an unwanted reset
        // visible.
        r.m_Ret = true;
        r.SetPos(9.0f, 9.0f, 9.0f, 9.0f);
        r.SetPos2(9.0f, 9.0f, 9.0f, 9.0f);
        c.first(r);
        EXPECT_EQ(First(r), c.want);
        EXPECT_EQ(Second(r), kOld);
        EXPECT_TRUE(r.m_Ret);

        // The first half overwrote this point, so it needs its nines again; the second point still
        // has its own.
        r.SetPos(9.0f, 9.0f, 9.0f, 9.0f);
        c.second(r);
        EXPECT_EQ(Second(r), c.want);
        EXPECT_EQ(First(r), kOld);
    }
}

}  // namespace
