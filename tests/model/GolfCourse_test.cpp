/*
 * Checks a single course: the values it starts with, its name by language mode, access to its
 * holes, the three edition filters and the ranges its index falls into. The tests set up a course
 * and then query it. The range test also runs the same indexes through the static functions of
 * GolfCourseMgr, so the two sets of answers have to agree.
 */
#include "model/GolfCourse.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "FieldTable.h"
#include "model/GolfCourseMgr.h"

namespace {

using _GolfLib::_COURSE_NATION;
using _GolfLib::GolfCourse;
using _GolfLib::GolfCourseMgr;
using _GolfLib::GolfHole;

TEST(GolfCourseTest, NewCourseValues) {
    const GolfCourse c;
    ExpectFields({
        {"GetIndex", c.GetIndex(), 0},
        {"GetNation", c.GetNation(), _COURSE_NATION::KOREA},
        {"GetLevel", c.GetLevel(), 3},
        {"GetActive", c.GetActive(), 0},
        {"GetAdvise", c.GetAdvise(), 0},
        {"GetMatchs", c.GetMatchs(), 0u},
        {"GetEvents", c.GetEvents(), 0u},
        {"m_Have_Company", c.m_Have_Company, 0u},
        {"m_Have_Product", c.m_Have_Product, 0u},
        {"m_Have_Language", c.m_Have_Language, 0u},
    });
    for (const auto& name : c.m_LangName) {
        EXPECT_TRUE(name.empty());
    }
    EXPECT_TRUE(c.m_HoleList.empty());
}

TEST(GolfCourseTest, NameByLanguageMode) {
    GolfCourse c;
    // Ten different names reveal which slot was used. Modes 0 to 3 pick their own; mode 4 gives
    // slot 0 although slot 4 holds a name, and so do 5 and -1.
    c.m_LangName = {"en", "ko", "ja", "zh", "tw", "s5", "s6", "s7", "s8", "s9"};
    const struct {
        int mode;
        const char* name;
    } cases[] = {{0, "en"}, {1, "ko"}, {2, "ja"}, {3, "zh"}, {4, "en"}, {5, "en"}, {-1, "en"}};
    for (const auto& k : cases) {
        EXPECT_EQ(c.GetLangName(k.mode), k.name) << k.mode;
    }
}

TEST(GolfCourseTest, HoleSlotsAndTheirBounds) {
    GolfCourse c;
    EXPECT_EQ(c.HoleList_GetSlot(0), nullptr);
    for (int num = 1; num <= 2; ++num) {
        GolfHole h;
        h.m_Hole_Num = num;
        c.HoleList_Add(h);
    }
    ASSERT_NE(c.HoleList_GetSlot(1), nullptr);
    EXPECT_EQ(c.HoleList_GetSlot(0)->m_Hole_Num, 1);
    EXPECT_EQ(c.HoleList_GetSlot(1)->m_Hole_Num, 2);
    // With two holes the valid positions are 0 and 1; the first one past the end and a negative
    // one both give null.
    EXPECT_EQ(c.HoleList_GetSlot(2), nullptr);
    EXPECT_EQ(c.HoleList_GetSlot(-1), nullptr);
    const GolfCourse& view = c;
    // The const version points at the stored hole itself, not at a copy, so the addresses must
    // match.
    EXPECT_EQ(view.HoleList_GetSlot(1), &c.m_HoleList[1]);
}

TEST(GolfCourseTest, EditionFiltersNeedEveryGivenBit) {
    struct Case {
        std::uint32_t filter;
        std::uint32_t bits;
        bool pass;
    };
    // A filter passes when it contains the given bits in full: 6 is 4 + 2, so filter 2 lacks the 4
    // and fails, while 7 has both. Asking for 0 passes even with filter 0, but that filter refuses
    // bit 1; it does not mean unrestricted.
    const Case cases[] = {
        {2, 6, false}, {7, 6, true}, {0, 0, true}, {0, 1, false}, {5, 0, true}, {6, 6, true},
    };
    for (const Case& k : cases) {
        GolfCourse c;
        c.m_Have_Company = k.filter;
        c.m_Have_Product = k.filter;
        c.m_Have_Language = k.filter;
        SCOPED_TRACE(testing::Message() << k.filter << " / " << k.bits);
        EXPECT_EQ(c.Have_CompanyCheck(k.bits), k.pass);
        EXPECT_EQ(c.Have_ProductCheck(k.bits), k.pass);
        EXPECT_EQ(c.Have_LanguageCheck(k.bits), k.pass);
    }
}

// Every range at both ends and just outside, through the manager's tests and the course's own.
TEST(GolfCourseTest, IndexRanges) {
    struct Case {
        int index;
        // Named lng because long is a reserved word in C++.
        bool nearpin, lng, put, stroke, pay;
    };
    // Near-pin is 2000 to 2999, long 3000 to 3999, putting 4000 to 4999 and stroke 10000 to 19999.
    // Pay is the part of stroke from 11000 up, so 11000 is both. The rows for 5000, 5100 and 9999
    // belong to no range.
    const Case cases[] = {
        {1999, false, false, false, false, false},  {2000, true, false, false, false, false},
        {2999, true, false, false, false, false},   {3000, false, true, false, false, false},
        {3999, false, true, false, false, false},   {4000, false, false, true, false, false},
        {4999, false, false, true, false, false},   {5000, false, false, false, false, false},
        {5100, false, false, false, false, false},  {9999, false, false, false, false, false},
        {10000, false, false, false, true, false},  {10999, false, false, false, true, false},
        {11000, false, false, false, true, true},   {19999, false, false, false, true, true},
        {20000, false, false, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        EXPECT_EQ(GolfCourseMgr::CheckIndex_Nearpin(k.index), k.nearpin);
        EXPECT_EQ(GolfCourseMgr::CheckIndex_Long(k.index), k.lng);
        EXPECT_EQ(GolfCourseMgr::CheckIndex_PutPractice(k.index), k.put);
        EXPECT_EQ(GolfCourseMgr::CheckIndex_Stroke(k.index), k.stroke);
        EXPECT_EQ(GolfCourseMgr::CheckIndex_StrokePay(k.index), k.pay);
        GolfCourse c;
        c.SetIndex(k.index);
        EXPECT_EQ(c.CheckIndex_Nearpin(), k.nearpin);
        EXPECT_EQ(c.CheckIndex_Long(), k.lng);
        EXPECT_EQ(c.CheckIndex_PutPractice(), k.put);
        EXPECT_EQ(c.CheckIndex_Stroke(), k.stroke);
        EXPECT_EQ(c.CheckIndex_StrokePay(), k.pay);
    }
}

}  // namespace
