#pragma once

#include <cstdint>

// One orientation sample from the sensor: each component is the unit-quaternion component
// times 10000, as the sensor's signed 16-bit number widened.
struct QueueQuaternionData {
    std::int64_t m_lTimeStamp = 0;  // the frame's sequence number, 0 for paired samples
    std::int32_t m_nW = 0;
    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    std::int32_t m_nZ = 0;

    QueueQuaternionData() = default;
    QueueQuaternionData(std::int64_t timeStamp, std::int32_t w, std::int32_t x, std::int32_t y,
                        std::int32_t z)
        : m_lTimeStamp(timeStamp), m_nW(w), m_nX(x), m_nY(y), m_nZ(z) {}

    bool operator==(const QueueQuaternionData&) const = default;
};
