#pragma once

#include <vector>

#include "model/GolfTableInfo.h"

namespace _GolfTemp {

// A putter table loaded as data for one slope: its rows by speed.
struct GolfTableData {
    explicit GolfTableData(int angle) : m_Angle(angle) {}

    int m_Angle = 0;  // slope code
    std::vector<GolfTableInfo> m_InfoList;
};

}  // namespace _GolfTemp
