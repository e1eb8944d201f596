#pragma once

#include <vector>

#include "model/GolfLocusData.h"

namespace _GolfLib {

// The flight traces of the latest long-drive shots, oldest first.
struct GolfLocusMgr {
    bool m_EventShot = false;  // the latest long-drive shot started a trace
    int m_EventNum = 0;        // long-drive shots since the last reset; numbers the traces
    std::vector<GolfLocusData> m_ListData;

    void ListData_Add(const GolfLocusData& trace) { m_ListData.push_back(trace); }
    // The trace at i, or none out of range.
    GolfLocusData* ListData_Slot(int i);
    const GolfLocusData* ListData_Slot(int i) const;
    void ListData_Clear() { m_ListData.clear(); }
    // When n or more traces are held, removes the oldest one (one per call).
    void ListData_MaxCount(int n);
};

}  // namespace _GolfLib
