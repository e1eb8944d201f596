#pragma once

#include <memory>

class Texture2D;

namespace _GolfLib {

// One entry of the swing-video ring: a captured camera frame.
struct GolfVideoImage {
    int m_Slot = -1;                       // its own ring index, set when the ring is built
    int m_ShotNum = -1;                    // swing the frame belongs to; -1 none
    std::shared_ptr<Texture2D> m_Texture;  // the frame's pixels; none before the first sizing
};

}  // namespace _GolfLib
