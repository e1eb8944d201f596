#pragma once

namespace _GolfLib {

// The swing-video record; the video work fills in the capture ring of 100 frames and replay.
struct GolfVideoMgr {
    bool m_Active = false;         // the device camera runs
    bool m_Capture_Save = false;   // capture of swing frames is armed
    bool m_RePlay_Active = false;  // a replay window of the last shot exists
};

}  // namespace _GolfLib
