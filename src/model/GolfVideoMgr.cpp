/*
 * Decides once whether a camera can be used, then keeps a ring of frames tagged by swing and finds
 * the replay window in it. The newest index moves forward through the ring, and the window search
 * walks backward from it, both wrapping at the ends. The set-up gives the ring its first textures,
 * and a later sizing replaces them.
 */
#include "model/GolfVideoMgr.h"

#include "model/GolfOption.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/Texture2D.h"

namespace _GolfLib {

namespace {

constexpr int kMinMemoryMB = 900;     // less: no video
constexpr int kLargeMemoryMB = 1900;  // from here memory type 2
constexpr int kSetupSize = 16;        // ring textures before the first frame, pixels

}  // namespace

GolfVideoMgr::GolfVideoMgr() {
    for (int i = 0; i < kCaptureCount; ++i) {
        m_Capture_Data[static_cast<std::size_t>(i)].m_Slot = i;
    }
}

void GolfVideoMgr::WebCam_Setup(GolfOption& option) {
    const int memory = PlatformInfo::SystemMemoryMB();
    if (memory >= kMinMemoryMB) {
        m_WebCamDevices = WebCamTexture::devices();
    }
    // With too little memory the list was never filled here, so both that case and an empty list
    // fall through to the no-camera branch.
    if (m_WebCamDevices && !m_WebCamDevices->empty()) {
        m_Active = true;
        m_MemoryType = memory < kLargeMemoryMB ? 1 : 2;
        m_WebCamTexture = std::make_shared<WebCamTexture>(320, 240, 30);
        m_WebCamTexture->Play();
        Capture_CreateTextureSize(kSetupSize, kSetupSize);
        return;
    }
    // An empty list is dropped too, so that no list is the single sign of no usable camera.
    m_WebCamDevices.reset();
    m_MemoryType = 0;
    m_Active = false;
    m_WebCamTexture.reset();
    option.m_Video_SizeType = 0;
    option.m_Video_Active = false;
}

std::optional<std::string> GolfVideoMgr::WebCamDevices_GetName(int n) const {
    if (!m_WebCamDevices || n < 0 || n >= static_cast<int>(m_WebCamDevices->size())) {
        return std::nullopt;
    }
    return (*m_WebCamDevices)[static_cast<std::size_t>(n)].name;
}

void GolfVideoMgr::Capture_SlotNext() {
    m_Capture_Slot = m_Capture_Slot + 1 >= kCaptureCount ? 0 : m_Capture_Slot + 1;
}

GolfVideoImage* GolfVideoMgr::Capture_GetData(int n) {
    if (n < 0 || n >= kCaptureCount) {
        return nullptr;
    }
    return &m_Capture_Data[static_cast<std::size_t>(n)];
}

int GolfVideoMgr::Capture_GetRangeSlot(int n) {
    if (n < 0) {
        return n + kCaptureCount;
    }
    if (n >= kCaptureCount) {
        return n - kCaptureCount;
    }
    return n;
}

void GolfVideoMgr::Capture_SetShotNum(int n) {
    for (GolfVideoImage& image : m_Capture_Data) {
        image.m_ShotNum = n;
    }
}

// The old window is withdrawn first, so a run that is too short leaves the replay inactive with
// start and end on the newest frame.
void GolfVideoMgr::RePlay_SetStartEnd(int shot) {
    m_RePlay_Active = false;
    m_RePlay_Start = m_Capture_Slot;
    m_RePlay_End = m_Capture_Slot;
    m_RePlay_Count = 0;
    int run = 0;
    // The bound ends the walk when all 100 entries carry the same tag.
    while (run < kCaptureCount) {
        // The index goes no lower than 0 - 99 = -99, which a single wrapping step brings back to
        // 1.
        const GolfVideoImage* image = Capture_GetData(Capture_GetRangeSlot(m_Capture_Slot - run));
        if (image == nullptr || image->m_ShotNum != shot) {
            break;
        }
        ++run;
    }
    m_RePlay_Count = run;
    // The lengths run from longest to shortest, so the first that fits is the longest. With the
    // newest frame at 30 and a run of 75, 91 and 81 fail and 71 fits: the start is 30 - 70 = -40,
    // wrapped to 60, and the window covers 60 to 99 and 0 to 30.
    for (const int count : kRePlayCounts) {
        if (run >= count) {
            m_RePlay_Count = count;
            m_RePlay_Start = Capture_GetRangeSlot(m_Capture_Slot - (count - 1));
            m_RePlay_Active = true;
            return;
        }
    }
}

// Swing tags and the newest index stay as they are; only the textures are exchanged.
void GolfVideoMgr::Capture_CreateTextureSize(int width, int height) {
    for (GolfVideoImage& image : m_Capture_Data) {
        image.m_Texture = Texture2D::Create(width, height);
    }
}

}  // namespace _GolfLib
