#pragma once

#include <cstdint>

// One accelerometer sample from the sensor, raw signed 16-bit counts widened.
struct QueueAccData {
    std::int64_t m_lTimeStamp = 0;  // the frame's sequence number
    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    std::int32_t m_nZ = 0;

    QueueAccData() = default;
    QueueAccData(std::int64_t timeStamp, std::int32_t x, std::int32_t y, std::int32_t z)
        : m_lTimeStamp(timeStamp), m_nX(x), m_nY(y), m_nZ(z) {}

    bool operator==(const QueueAccData&) const = default;
};
