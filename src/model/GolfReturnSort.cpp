/*
 * Orders result records by one float key through two comparisons that keep NaN away from the plain
 * < and >. The three-way forms, the predicates and the list sorts all rest on these two, so a
 * change there reaches every ordering.
 */
#include "model/GolfReturnSort.h"

#include <algorithm>
#include <cmath>

namespace _GolfLib {

namespace {

// a before b in ascending order, NaN last.
bool KeyAscending(float a, float b) {
    // A NaN never goes first, even against another NaN, so two NaN keys count as equal, as
    // std::stable_sort needs.
    if (std::isnan(a)) {
        return false;
    }
    if (std::isnan(b)) {
        return true;
    }
    return a < b;
}

// a before b in descending order, NaN last.
bool KeyDescending(float a, float b) {
    if (std::isnan(a)) {
        return false;
    }
    if (std::isnan(b)) {
        return true;
    }
    return a > b;
}

}  // namespace

int GolfReturnSort::Sort_Float1_Min(const GolfReturn& a, const GolfReturn& b) {
    return KeyAscending(a.m_Pos1.x, b.m_Pos1.x) ? -1 : 1;
}

int GolfReturnSort::Sort_Float1_Max(const GolfReturn& a, const GolfReturn& b) {
    if (KeyDescending(a.m_Pos1.x, b.m_Pos1.x)) {
        return -1;
    }
    // Asking again with the sides swapped separates smaller from equal: keys 3 and 5 give 1, 4 and
    // 4 give 0.
    if (KeyDescending(b.m_Pos1.x, a.m_Pos1.x)) {
        return 1;
    }
    return 0;
}

bool GolfReturnSort::Less_Float1_Min(const GolfReturn& a, const GolfReturn& b) {
    return KeyAscending(a.m_Pos1.x, b.m_Pos1.x);
}

bool GolfReturnSort::Less_Float1_Max(const GolfReturn& a, const GolfReturn& b) {
    return KeyDescending(a.m_Pos1.x, b.m_Pos1.x);
}

void GolfReturnSort::SortList_Float1_Min(std::vector<GolfReturn>& list) {
    std::stable_sort(list.begin(), list.end(), Less_Float1_Min);
}

void GolfReturnSort::SortList_Float1_Max(std::vector<GolfReturn>& list) {
    std::stable_sort(list.begin(), list.end(), Less_Float1_Max);
}

}  // namespace _GolfLib
