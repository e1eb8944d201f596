#pragma once

#include <vector>

#include "platform/core/Color32.h"
#include "platform/engine/Component.h"

// The swing video's camera keeper on the persistent root: it sets the camera up when it starts
// (once per run), stops or pauses it outside gateball practice and, while capture is armed in
// practice, stores every new camera frame in the next ring entry of GolfDocment::gWebVideo.
class GolfProcessorVideo : public Component {
  public:
    static constexpr int kSmallWidth = 320;  // requested frame size of size type 0, pixels
    static constexpr int kSmallHeight = 240;
    static constexpr int kLargeWidth = 640;  // requested frame size of any other size type
    static constexpr int kLargeHeight = 480;

    void Start() override;
    // The view dispatch, then the size request.
    void Update() override;

    // Views UPDATE, START and SETUP: the camera is stopped.
    void ViewStop();
    // View SELECT: the camera is stopped unless the gateball settings are open.
    void ViewSelect();
    // View PLAY: the capture step.
    void ViewPlay();

  private:
    void SizeRequest();

    std::vector<Color32> m_Pixels;  // the frame being stored, reused from frame to frame
};
