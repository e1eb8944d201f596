/*
 * Checks how GolfUserSort compares and sorts player entries by an optional text key. The two
 * comparisons are exact opposites, and both sorts must be stable, because entries with equal keys
 * are expected in the order they had before the sort.
 */
#include "model/GolfUserSort.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace _GolfLib;

namespace {

GolfUserOrder Order(int slot, std::optional<std::string> key) {
    GolfUserOrder o;
    o.SetSlot(slot);
    o.SetSortStr(std::move(key));
    return o;
}

std::vector<int> Slots(const std::vector<GolfUserOrder>& list) {
    std::vector<int> out;
    for (const GolfUserOrder& o : list) {
        out.push_back(o.GetSlot());
    }
    return out;
}

TEST(GolfUserSortTest, ComparisonsOrderKeysAsText) {
    struct Case {
        std::optional<std::string> a;
        std::optional<std::string> b;
        int min;
    };
    // Keys compare character by character, so "001" comes before "0010" as its prefix, and a
    // missing key comes before an empty one.
    const Case cases[] = {
        {"0010", "0009", 1}, {"0009", "0010", -1},   {"0010", "0010", 0},
        {"001", "0010", -1}, {std::nullopt, "", -1}, {std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const GolfUserOrder a = Order(0, c.a);
        const GolfUserOrder b = Order(1, c.b);
        EXPECT_EQ(GolfUserSort::Compare_SortSting_Min(a, b), c.min);
        EXPECT_EQ(GolfUserSort::Compare_SortSting_Max(a, b), -c.min);
    }
}

TEST(GolfUserSortTest, EqualKeysKeepTheirOrderSoTheFirstEntryIsFixed) {
    // The stroke-play turn order plays the first entry after the descending sort; players
    // with equal keys must come out in slot order however the sort works inside.
    std::vector<GolfUserOrder> list;
    for (int slot = 0; slot < 10; ++slot) {
        list.push_back(Order(slot, slot % 2 == 0 ? "0003" : "0005"));
    }
    GolfUserSort::Sort_Max(list);
    EXPECT_EQ(Slots(list), (std::vector<int>{1, 3, 5, 7, 9, 0, 2, 4, 6, 8}));
    // This sorts the list the descending sort left. Merely reversing that list would give 8, 6, 4,
    // 2, 0 first, so the expected result needs stability here too.
    GolfUserSort::Sort_Min(list);
    EXPECT_EQ(Slots(list), (std::vector<int>{0, 2, 4, 6, 8, 1, 3, 5, 7, 9}));
}

TEST(GolfUserSortTest, NewOrderHasNoSlotAndNoKey) {
    const GolfUserOrder o;
    EXPECT_EQ(o.GetSlot(), -1);
    EXPECT_FALSE(o.GetSortStr().has_value());
}

}  // namespace
