#pragma once

#include <vector>

#include "model/GolfUserOrder.h"

namespace _GolfLib {

// Orderings of turn-order candidates by their sort keys. Keys are compared as texts, byte
// by byte; a key that is none comes before every text. The keys are built of fixed-width
// digit groups, so text order is numeric order.
struct GolfUserSort {
    // Three-way comparison: negative, 0 or positive as a's key is before, equal to or after b's.
    static int Compare_SortSting_Min(const GolfUserOrder& a, const GolfUserOrder& b);
    // The negated comparison (descending order).
    static int Compare_SortSting_Max(const GolfUserOrder& a, const GolfUserOrder& b);

    // Stable sorts with the comparisons above: candidates with equal keys keep their order,
    // so the first entry after sorting does not depend on the sort algorithm.
    static void Sort_Min(std::vector<GolfUserOrder>& list);
    static void Sort_Max(std::vector<GolfUserOrder>& list);
};

}  // namespace _GolfLib
