#pragma once

namespace _GolfLib {

// The swing-video record; the video work fills in the capture ring of 100 frames and replay.
struct GolfVideoMgr {
    bool m_Active = false;         // the device camera runs
    bool m_Capture_Save = false;   // capture of swing frames is armed
    bool m_RePlay_Active = false;  // a replay window of the last shot exists

    // Gives every slot of the capture ring the shot number n (-1: frames of no shot). The ring
    // comes with the video capture; until then there is no slot to number.
    void Capture_SetShotNum(int /*n*/) {}
};

}  // namespace _GolfLib
