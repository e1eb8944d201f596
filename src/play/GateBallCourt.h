#pragma once

namespace _GolfLib {

// The gateball court: centred on the origin with its long side along x. A point on a line is
// inside. Court type 0 is the 20 x 15 m court, any other type the 25 x 20 m court.
struct GateBallCourt {
    float m_HalfX = 10.0f;  // m from the centre to each line across x
    float m_HalfZ = 7.5f;   // m from the centre to each line across z

    static constexpr GateBallCourt ForCourtType(int courtType) {
        return courtType == 0 ? GateBallCourt{10.0f, 7.5f} : GateBallCourt{12.5f, 10.0f};
    }
};

}  // namespace _GolfLib
