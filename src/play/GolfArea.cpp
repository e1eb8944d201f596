/*
 * Judges a terrain answer by its surface code and by the slope its normal gives.
 */
#include "play/GolfArea.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace _GolfLib {

bool GolfArea::CheckArea_FairRough() const {
    return m_Area == static_cast<int>(_GOLF_AREA::FAIR) ||
           m_Area == static_cast<int>(_GOLF_AREA::ROUGH);
}

bool GolfArea::CheckArea_Green() const {
    return m_Area == static_cast<int>(_GOLF_AREA::GREEN);
}

bool GolfArea::CheckArea_Normal() const {
    constexpr float kMaxSlope = 10.0f;  // degrees
    const float length = m_Normal.magnitude();
    if (length <= 0.0f) {
        return true;
    }
    // Dividing by the length accepts a normal of any length; the clamp stops rounding from passing
    // acos a value above 1, which would give NaN.
    const float cosine = std::clamp(m_Normal.y / length, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg < kMaxSlope;
}

}  // namespace _GolfLib
