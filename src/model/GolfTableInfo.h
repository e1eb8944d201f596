#pragma once

namespace _GolfTemp {

// One row of a putter table loaded as data: at a whole launch speed, the roll distance, the
// height and the side break.
struct GolfTableInfo {
    GolfTableInfo(int speed, float distance, float height, float side)
        : m_Speed(speed), m_Distance(distance), m_Height(height), m_Side(side) {}

    int m_Speed = 0;
    float m_Distance = 0.0f;  // m
    float m_Height = 0.0f;    // m
    float m_Side = 0.0f;      // m
};

}  // namespace _GolfTemp
