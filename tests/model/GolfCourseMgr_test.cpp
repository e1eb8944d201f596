/*
 * Tests the course manager: its list of courses, lookups by position and by course index, the
 * selected course and hole, and the list it can build itself. The selection consists of two
 * numbers, a course index and a hole position, which are matched against the list as it stands
 * when the selection is asked for. Lookups that match nothing return null.
 */
#include "model/GolfCourseMgr.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "FieldTable.h"

namespace {

using _GolfLib::_GOLF_TEE;
using _GolfLib::GolfCourse;
using _GolfLib::GolfCourseMgr;
using _GolfLib::GolfHole;

GolfCourse Course(int index, int holes, int level = 3) {
    GolfCourse c;
    c.m_Index = index;
    c.m_Level = level;
    for (int i = 0; i < holes; ++i) {
        GolfHole h;
        // Hole numbers start at 1 while positions start at 0, so the hole at position i carries
        // number i + 1.
        h.m_Hole_Num = i + 1;
        c.HoleList_Add(h);
    }
    return c;
}

TEST(GolfCourseMgrTest, NewListValues) {
    const GolfCourseMgr m;
    EXPECT_TRUE(m.m_Version.empty());
    ExpectFields({
        {"Course_GetSelect", m.Course_GetSelect(), 0},
        {"Hole_GetStart", m.Hole_GetStart(), 0},
        {"Hole_GetSelect", m.Hole_GetSelect(), 0},
        {"HolePlay_GetCount", m.HolePlay_GetCount(), 0},
        {"HolePlay_GetMax", m.HolePlay_GetMax(), 18},
    });
    EXPECT_TRUE(m.CourseData_GetList().empty());
    // The selected index 0 matches no course in an empty list, so both lookups give null.
    EXPECT_EQ(m.CourseData_GetSelect(), nullptr);
    EXPECT_EQ(m.CourseData_GetSelectHole(), nullptr);
}

TEST(GolfCourseMgrTest, SlotsAndIndexLookups) {
    GolfCourseMgr m;
    // The levels 1 and 2 tell the two courses with index 5100 apart.
    m.CourseData_GetList() = {Course(4000, 2), Course(5100, 2, 1), Course(5100, 2, 2)};
    EXPECT_EQ(m.CourseData_GetSlot(-1), nullptr);
    EXPECT_EQ(m.CourseData_GetSlot(3), nullptr);
    ASSERT_NE(m.CourseData_GetSlot(2), nullptr);
    EXPECT_EQ(m.CourseData_GetSlot(2)->m_Level, 2);

    // Duplicates: the first is found and only the first is removed.
    ASSERT_NE(m.CourseData_GetIndex(5100), nullptr);
    EXPECT_EQ(m.CourseData_GetIndex(5100)->m_Level, 1);
    // The return value says whether a course was removed: two calls succeed for the two duplicates
    // and a third finds none.
    EXPECT_TRUE(m.CourseData_DelIndex(5100));
    ASSERT_EQ(m.CourseData_GetList().size(), 2u);
    EXPECT_EQ(m.CourseData_GetIndex(5100)->m_Level, 2);
    EXPECT_TRUE(m.CourseData_CheckIndex(5100));
    EXPECT_TRUE(m.CourseData_DelIndex(5100));
    EXPECT_FALSE(m.CourseData_CheckIndex(5100));
    EXPECT_FALSE(m.CourseData_DelIndex(5100));
    EXPECT_EQ(m.CourseData_GetIndex(5100), nullptr);
    EXPECT_EQ(m.CourseData_GetList().size(), 1u);
}

TEST(GolfCourseMgrTest, SelectedHoleNeedsCourseAndPositionInRange) {
    GolfCourseMgr m;
    m.CourseData_GetList() = {Course(4000, 2), Course(5100, 2)};
    struct Case {
        int course;
        int hole;
        int wantNum;  // 0: none
    };
    // Positions 0 and 1 exist in a two-hole course, so 2 and -1 give no hole. No course in the
    // list has index 3000, so even position 0 gives none there.
    const Case cases[] = {
        {5100, 0, 1}, {5100, 1, 2}, {5100, 2, 0}, {5100, -1, 0}, {4000, 1, 2}, {3000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.course << " hole " << c.hole);
        m.Course_SetSelect(c.course);
        m.Hole_SetSelect(c.hole);
        const GolfHole* hole = m.CourseData_GetSelectHole();
        if (c.wantNum == 0) {
            EXPECT_EQ(hole, nullptr);
        } else {
            ASSERT_NE(hole, nullptr);
            EXPECT_EQ(hole->m_Hole_Num, c.wantNum);
            EXPECT_EQ(m.CourseData_GetSelect()->m_Index, c.course);
        }
    }
}

TEST(GolfCourseMgrTest, CopyKeepsSelectionAndList) {
    GolfCourseMgr m;
    m.CourseData_MakeBuiltIn();
    m.Course_SetSelect(11000);
    m.Hole_SetSelect(17);
    m.m_Version = "1.0.3";
    GolfCourseMgr copy(m);
    EXPECT_EQ(copy.CourseData_GetSelectHole()->m_Hole_Num, 18);
    GolfCourseMgr fresh;
    // Assignment replaces the list and the selection instead of merging them: the built-in courses
    // are gone afterwards.
    copy = fresh;
    EXPECT_EQ(copy.Course_GetSelect(), 0);
    EXPECT_EQ(copy.Hole_GetSelect(), 0);
    EXPECT_TRUE(copy.CourseData_GetList().empty());
    // m is not read after this point, since a move may leave it without its list.
    copy = std::move(m);
    EXPECT_EQ(copy.m_Version, "1.0.3");
    EXPECT_EQ(copy.CourseData_GetSelectHole()->m_Hole_Num, 18);
}

TEST(GolfCourseMgrTest, BuiltInListOrderAndBareCourses) {
    GolfCourseMgr m;
    // This course must disappear: building the list replaces what was there instead of adding to
    // it.
    m.CourseData_GetList() = {Course(9000, 1)};
    // Selected while no such course is in the list; after the build the same numbers lead to the
    // hole at position 1, which is number 2.
    m.Course_SetSelect(5100);
    m.Hole_SetSelect(1);
    m.CourseData_MakeBuiltIn();
    const std::vector<int> want = {3000, 4000, 5000, 5100, 11000};
    std::vector<int> got;
    for (const GolfCourse& c : m.CourseData_GetList()) {
        got.push_back(c.m_Index);
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(m.CourseData_GetSelectHole()->m_Hole_Num, 2);  // selection untouched

    // Par and distances of the short courses are compared with those of a new hole, so a change of
    // those defaults needs no change here.
    const GolfHole fresh;
    for (int index : {3000, 4000, 5000, 5100}) {
        SCOPED_TRACE(index);
        const GolfCourse* c = m.CourseData_GetIndex(index);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->m_LangName[0].empty());
        ASSERT_EQ(c->m_HoleList.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const GolfHole& h = c->m_HoleList[i];
            EXPECT_EQ(h.m_Hole_Num, i + 1);
            EXPECT_EQ(h.m_Hole_Par, fresh.m_Hole_Par);
            EXPECT_EQ(h.m_HoleDist_Meter, fresh.m_HoleDist_Meter);
        }
    }
}

TEST(GolfCourseMgrTest, BuiltInStrokeCoursePelloren) {
    GolfCourseMgr m;
    m.CourseData_MakeBuiltIn();
    const GolfCourse* c = m.CourseData_GetIndex(11000);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->CheckIndex_Stroke());
    EXPECT_TRUE(c->CheckIndex_StrokePay());
    EXPECT_EQ(c->GetLangName(0), "Pelloren");
    EXPECT_EQ(c->GetLangName(1), "펠로렌");
    EXPECT_EQ(c->GetLangName(2), "Pelloren");
    EXPECT_EQ(c->GetLangName(3), "Pelloren");
    // Mode 4 answers with the name in slot 0; slot 4 itself is empty, as the next check shows.
    EXPECT_EQ(c->GetLangName(4), "Pelloren");
    EXPECT_TRUE(c->m_LangName[4].empty());
    ASSERT_EQ(c->m_HoleList.size(), 18u);

    constexpr int kRed = static_cast<int>(_GOLF_TEE::RED);
    constexpr int kWhite = static_cast<int>(_GOLF_TEE::WHITE);
    constexpr int kBlue = static_cast<int>(_GOLF_TEE::BLUE);
    int par = 0;
    std::vector<int> pars;
    std::array<float, GolfHole::kTeeSlots> meter = {};
    std::array<float, GolfHole::kTeeSlots> yard = {};
    for (std::size_t i = 0; i < c->m_HoleList.size(); ++i) {
        const GolfHole& h = c->m_HoleList[i];
        EXPECT_EQ(h.m_Hole_Num, static_cast<int>(i) + 1);
        par += h.m_Hole_Par;
        pars.push_back(h.m_Hole_Par);
        for (int slot = 0; slot < GolfHole::kTeeSlots; ++slot) {
            meter[slot] += h.m_HoleDist_Meter[slot];
            yard[slot] += h.m_HoleDist_Yard[slot];
        }
    }
    // Column totals of the scorecard; yellow and black stay unset.
    EXPECT_EQ(par, 72);
    EXPECT_EQ(pars, (std::vector<int>{4, 4, 5, 3, 4, 5, 4, 3, 4, 4, 4, 5, 4, 5, 3, 4, 3, 4}));
    // Comparing floats exactly works because whole-number distances this small add up without
    // rounding; float holds whole numbers exactly up to 2^24. Slots 1 and 4 are the unset ones and
    // sum to zero.
    EXPECT_EQ(meter, (std::array<float, 5>{4644.0f, 0.0f, 5854.0f, 6251.0f, 0.0f}));
    EXPECT_EQ(yard, (std::array<float, 5>{5082.0f, 0.0f, 6404.0f, 6835.0f, 0.0f}));

    struct Row {
        int num, par;
        float redM, whiteM, blueM, redY, whiteY, blueY;
    };
    // Totals could hide two errors that cancel out, so single holes are checked too. Yards are
    // values of their own: 270 m is 295.3 yd and listed as 296, while 389 m is 425.4 yd and listed
    // as 425, so no single rounding rule gives both.
    const Row rows[] = {
        {1, 4, 270, 370, 389, 296, 405, 425},  {4, 3, 110, 191, 203, 121, 209, 222},
        {12, 5, 411, 586, 602, 450, 641, 658}, {15, 3, 83, 133, 152, 91, 145, 166},
        {18, 4, 241, 380, 390, 264, 415, 426},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.num);
        const GolfHole& h = c->m_HoleList[r.num - 1];
        EXPECT_EQ(h.m_Hole_Par, r.par);
        EXPECT_EQ(h.m_HoleDist_Meter[kRed], r.redM);
        EXPECT_EQ(h.m_HoleDist_Meter[kWhite], r.whiteM);
        EXPECT_EQ(h.m_HoleDist_Meter[kBlue], r.blueM);
        EXPECT_EQ(h.m_HoleDist_Yard[kRed], r.redY);
        EXPECT_EQ(h.m_HoleDist_Yard[kWhite], r.whiteY);
        EXPECT_EQ(h.m_HoleDist_Yard[kBlue], r.blueY);
    }
}

}  // namespace
