/*
 * Sorts turn-order candidates through one three-way comparison, which the descending sort negates.
 * A missing key therefore comes first ascending and last descending.
 */
#include "model/GolfUserSort.h"

#include <algorithm>

namespace _GolfLib {

int GolfUserSort::Compare_SortSting_Min(const GolfUserOrder& a, const GolfUserOrder& b) {
    // A missing key against a text gives 0 - 1 = -1; two missing keys give 0 and keep their order.
    if (!a.m_SortStr || !b.m_SortStr) {
        return static_cast<int>(a.m_SortStr.has_value()) -
               static_cast<int>(b.m_SortStr.has_value());
    }
    // Reduced to -1, 0 or 1, because compare may return any magnitude and the result is negated.
    const int c = a.m_SortStr->compare(*b.m_SortStr);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int GolfUserSort::Compare_SortSting_Max(const GolfUserOrder& a, const GolfUserOrder& b) {
    return -Compare_SortSting_Min(a, b);
}

void GolfUserSort::Sort_Min(std::vector<GolfUserOrder>& list) {
    std::stable_sort(list.begin(), list.end(), [](const GolfUserOrder& a, const GolfUserOrder& b) {
        return Compare_SortSting_Min(a, b) < 0;
    });
}

void GolfUserSort::Sort_Max(std::vector<GolfUserOrder>& list) {
    std::stable_sort(list.begin(), list.end(), [](const GolfUserOrder& a, const GolfUserOrder& b) {
        return Compare_SortSting_Max(a, b) < 0;
    });
}

}  // namespace _GolfLib
