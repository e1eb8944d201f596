#pragma once

namespace _GameLib {

// Result of a geometry query that answers a number: whether it found one, and the number as an
// integer, a real or a distance (metres), whichever the query fills.
struct GameRetNum {
    bool m_Ret = false;  // the query found a result
    int m_NumN = 0;
    float m_NumF = 0.0f;
    float m_Dist = 0.0f;  // m
};

}  // namespace _GameLib
