/*
 * Covers the general-purpose result record and the sorting of lists of such records by m_Pos1.x.
 * The record tests check the defaults, the setters and the difference between an absent text and
 * an empty one. The sort tests build lists with Keyed, which stores each record's input position
 * in m_Num1, sort them in place, and read the positions back with Tags, so both the order and the
 * handling of ties become visible.
 */
#include "model/GolfReturn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "FieldTable.h"
#include "model/GolfReturnSort.h"

namespace {

using _GolfLib::GolfReturn;
using _GolfLib::GolfReturnSort;

TEST(GolfReturnTest, NewRecordIsAllZeroAndTextsAreNone) {
    const GolfReturn r;
    ExpectFields({
        {"m_Return", r.m_Return, false},
        {"m_Num1", r.m_Num1, 0},
        {"m_Num2", r.m_Num2, 0},
        {"m_Num3", r.m_Num3, 0},
        {"m_Count1", r.m_Count1, 0},
        {"m_Count2", r.m_Count2, 0},
        {"m_Count3", r.m_Count3, 0},
        {"m_Dist1", r.m_Dist1, 0.0f},
        {"m_Dist2", r.m_Dist2, 0.0f},
        {"m_Dist3", r.m_Dist3, 0.0f},
    });
    for (const Vector3& p : {r.m_Pos1, r.m_Pos2, r.m_Pos3}) {
        EXPECT_EQ(p, Vector3::zero());
    }
    for (const auto& s : {r.m_Str1, r.m_Str2, r.m_Str3}) {
        EXPECT_FALSE(s.has_value());
    }
}

TEST(GolfReturnTest, NoneAndEmptyTextStayDistinct) {
    GolfReturn r;
    // One slot each for a real text, an empty text and no text, so mixing up the last two would
    // show.
    r.SetStr("KB-01", "", std::nullopt);
    EXPECT_EQ(r.GetStr1(), std::optional<std::string>("KB-01"));
    // Stops the test here if the slot is empty, because the next line dereferences it.
    ASSERT_TRUE(r.GetStr2().has_value());
    EXPECT_EQ(*r.GetStr2(), "");
    EXPECT_FALSE(r.GetStr3().has_value());

    r.SetStr2(std::nullopt);
    EXPECT_FALSE(r.GetStr2().has_value());
    r.SetStr3("");
    EXPECT_EQ(r.GetStr3(), std::optional<std::string>(""));
    EXPECT_NE(r.GetStr3(), std::nullopt);
}

TEST(GolfReturnTest, GroupSettersFillSlotsInOrder) {
    GolfReturn r;
    r.SetNum(1, 2, 3);
    // Each vector uses a different axis and length, so swapped slots or components can't pass.
    r.SetPos({1.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 3.0f});
    EXPECT_EQ(r.GetNum1(), 1);
    EXPECT_EQ(r.GetNum2(), 2);
    EXPECT_EQ(r.GetNum3(), 3);
    EXPECT_EQ(r.GetPos1(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(r.GetPos2(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(r.GetPos3(), Vector3(0.0f, 0.0f, 3.0f));
}

// Records keyed by m_Pos1.x and tagged by m_Num1 with their original position.
std::vector<GolfReturn> Keyed(const std::vector<float>& keys) {
    std::vector<GolfReturn> list;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        GolfReturn r;
        r.m_Pos1 = {keys[i], 0.0f, 0.0f};
        // Sorting moves the whole record, so this tag still names the input position afterwards.
        r.m_Num1 = static_cast<int>(i);
        list.push_back(r);
    }
    return list;
}

// Lists the input positions in their current order: keys 3, 1, 2 sorted ascending give 1, 2, 0.
std::vector<int> Tags(const std::vector<GolfReturn>& list) {
    std::vector<int> tags;
    for (const GolfReturn& r : list) {
        tags.push_back(r.m_Num1);
    }
    return tags;
}

TEST(GolfReturnSortTest, ThreeWayComparisons) {
    struct Case {
        float a, b;
        int min, max;
    };
    const Case cases[] = {
        {1.0f, 2.0f, -1, 1},
        {2.0f, 1.0f, 1, -1},
        {1.5f, 1.5f, 1, 0},  // equal keys: the ascending form still says "not before"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        const auto list = Keyed({c.a, c.b});
        // The ascending form returns -1 only when the first key is smaller. On a tie it returns 1
        // whichever record comes first, so its result can't be used to detect equal keys; the
        // descending form returns 0 there.
        EXPECT_EQ(GolfReturnSort::Sort_Float1_Min(list[0], list[1]), c.min);
        EXPECT_EQ(GolfReturnSort::Sort_Float1_Max(list[0], list[1]), c.max);
    }
}

TEST(GolfReturnSortTest, ListSortsAreOrderedAndStableOnTies) {
    struct Case {
        std::vector<float> keys;
        std::vector<int> ascending;   // tags after SortList_Float1_Min
        std::vector<int> descending;  // tags after SortList_Float1_Max
    };
    const Case cases[] = {
        {{3.0f, 1.0f, 2.0f}, {1, 2, 0}, {0, 2, 1}},
        {{5.0f, 5.0f, 5.0f, 5.0f}, {0, 1, 2, 3}, {0, 1, 2, 3}},
        // Ties keep their input order in both directions.
        {{2.0f, 1.0f, 2.0f, 1.0f, 2.0f}, {1, 3, 0, 2, 4}, {0, 2, 4, 1, 3}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        auto up = Keyed(c.keys);
        GolfReturnSort::SortList_Float1_Min(up);
        EXPECT_EQ(Tags(up), c.ascending);
        // The list is built again because the first sort reordered its own copy in place.
        auto down = Keyed(c.keys);
        GolfReturnSort::SortList_Float1_Max(down);
        EXPECT_EQ(Tags(down), c.descending);
    }
}

// Long enough for a non-stable sort to reorder ties: 60 records over three keys must come out
// grouped by key with each group in input order.
TEST(GolfReturnSortTest, LongListsKeepTiesInInputOrder) {
    std::vector<float> keys;
    for (int i = 0; i < 60; ++i) {
        // Since 7 leaves remainder 1 when divided by 3, the keys run 0, 1, 2, 0, 1, 2 and so on:
        // 20 records for each key, with equal keys never adjacent in the input.
        keys.push_back(static_cast<float>((i * 7) % 3));
    }
    for (bool ascending : {true, false}) {
        auto list = Keyed(keys);
        if (ascending) {
            GolfReturnSort::SortList_Float1_Min(list);
        } else {
            GolfReturnSort::SortList_Float1_Max(list);
        }
        for (std::size_t i = 1; i < list.size(); ++i) {
            const float prev = list[i - 1].m_Pos1.x;
            const float cur = list[i].m_Pos1.x;
            ASSERT_TRUE(ascending ? prev <= cur : prev >= cur) << i;
            if (prev == cur) {
                // Tags are unique, so within a group of equal keys they must rise strictly; an
                // equal or smaller one means a tie was reordered.
                ASSERT_LT(list[i - 1].m_Num1, list[i].m_Num1) << i;
            }
        }
    }
}

TEST(GolfReturnSortTest, NanKeysSortLastInBothDirections) {
    // Every ordered comparison with NaN is false, so a plain less-than would treat NaN as equal to
    // all keys and break the consistent ordering a sort relies on. These keys need a rule of their
    // own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto up = Keyed({nan, 2.0f, nan, 1.0f});
    GolfReturnSort::SortList_Float1_Min(up);
    // Key 1 has tag 3 and key 2 has tag 1, then the two NaN records follow in input order, 0
    // before 2. The descending input swaps the keys 1 and 2, so the same tags are expected.
    EXPECT_EQ(Tags(up), (std::vector<int>{3, 1, 0, 2}));
    auto down = Keyed({nan, 1.0f, nan, 2.0f});
    GolfReturnSort::SortList_Float1_Max(down);
    EXPECT_EQ(Tags(down), (std::vector<int>{3, 1, 0, 2}));
}

}  // namespace
