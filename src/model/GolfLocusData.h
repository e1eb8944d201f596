#pragma once

#include <vector>

#include "model/GolfLocus.h"

namespace _GolfLib {

// One flight trace: the shot number and its points in sampling order.
struct GolfLocusData {
    int m_Slot = 0;  // shot number
    std::vector<GolfLocus> m_List;

    void List_Add(const GolfLocus& point) { m_List.push_back(point); }
    // The point at i, or none out of range.
    const GolfLocus* List_Slot(int i) const;
    void List_Clear() { m_List.clear(); }
};

}  // namespace _GolfLib
