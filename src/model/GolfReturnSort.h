#pragma once

#include <vector>

#include "model/GolfReturn.h"

namespace _GolfLib {

// Orderings of GolfReturn lists by their first key, the x of m_Pos1.
//
// The three-way forms answer -1 when a goes first and 1 (or 0 for equal keys in the descending
// form) otherwise. The list sorts are stable and built on a strict less-than, so records with
// equal keys keep their order: the swing analysis takes the first entries after sorting, and
// which of two equal candidates comes first must not depend on the sort's internals. A NaN key
// (an angle read from a bad sample) sorts after every number in both directions, which keeps the
// ordering valid.
class GolfReturnSort {
  public:
    // Ascending: -1 when a's key is smaller, else 1 (equal keys included).
    static int Sort_Float1_Min(const GolfReturn& a, const GolfReturn& b);
    // Descending: -1 when a's key is larger, 1 when smaller, 0 when equal.
    static int Sort_Float1_Max(const GolfReturn& a, const GolfReturn& b);

    // Strict less-than predicates of the two orders, for standard sorts.
    static bool Less_Float1_Min(const GolfReturn& a, const GolfReturn& b);
    static bool Less_Float1_Max(const GolfReturn& a, const GolfReturn& b);

    // Stable sorts of a whole list.
    static void SortList_Float1_Min(std::vector<GolfReturn>& list);
    static void SortList_Float1_Max(std::vector<GolfReturn>& list);
};

}  // namespace _GolfLib
