#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GolfVideoImage.h"
#include "model/GolfVideoState.h"
#include "platform/camera/WebCamDevice.h"

class WebCamTexture;

namespace _GolfLib {

struct GolfOption;

// The swing-video record: the device camera, the ring of the last 100 captured frames and the
// replay window of the last swing. Main thread.
struct GolfVideoMgr {
    static constexpr int kCaptureCount = 100;  // ring entries
    // Replay window lengths, longest first: the longest a swing's frames fill is taken.
    static constexpr std::array<int, 6> kRePlayCounts = {91, 81, 71, 61, 51, 41};

    GolfVideoMgr();

    bool m_Active = false;     // a camera is usable (set by WebCam_Setup)
    int m_MemoryType = 0;      // 0 no camera, 1 device memory below 1900 MB, 2 from 1900 MB
    bool m_SizeChange = true;  // the camera's requested size must be set from the option
    std::optional<std::vector<WebCamDevice>> m_WebCamDevices;  // none: no usable camera
    std::shared_ptr<WebCamTexture> m_WebCamTexture;            // none: no usable camera
    bool m_Capture_Save = false;  // capture armed: a frame is stored for every new camera frame
    int m_Capture_Slot = 0;       // ring index of the newest stored frame
    std::array<GolfVideoImage, kCaptureCount> m_Capture_Data;
    int m_Capture_SaveState = 0;       // not used
    int m_Capture_SaveDelayCount = 0;  // not used
    bool m_RePlay_Auto = false;        // the replay popup was opened automatically
    bool m_RePlay_Active = false;      // a replay window of the last shot exists
    int m_RePlay_Start = 0;            // ring index of the window's oldest frame
    int m_RePlay_End = 0;              // ring index of the newest frame when built (not read)
    int m_RePlay_Count = 0;            // frames in the window (41 to 91), or the run counted

    // The camera set-up, once per run when the video component starts: with at least 900 MB of
    // memory (PlatformInfo::SystemMemoryMB) and a camera in the platform's list, the camera is
    // usable, its texture asks for 320 x 240 at 30 frames per second and starts, and the ring
    // gets 16 x 16 textures. Otherwise no camera, and the video and size options are turned
    // off in memory, not saved.
    void WebCam_Setup(GolfOption& option);

    // The name of camera n; none without a list or with n outside it.
    std::optional<std::string> WebCamDevices_GetName(int n) const;
    // The newest-frame index one step on; 100 wraps to 0.
    void Capture_SlotNext();
    // Ring entry n; none outside 0..99.
    GolfVideoImage* Capture_GetData(int n);
    // One wrapping step: n < 0 gives n + 100, n >= 100 gives n - 100 (for n in -100..199).
    static int Capture_GetRangeSlot(int n);
    // Tags every entry with swing n.
    void Capture_SetShotNum(int n);
    // The replay window of swing `shot`: the newest N frames of the unbroken run of that
    // swing's frames ending at the newest entry, N the longest of kRePlayCounts the run fills.
    // A run shorter than 41 gives no window and leaves m_RePlay_Count at its length.
    void RePlay_SetStartEnd(int shot);
    // Gives every entry a new RGBA texture of that size.
    void Capture_CreateTextureSize(int width, int height);
};

}  // namespace _GolfLib
