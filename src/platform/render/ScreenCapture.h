#pragma once

#include <string>
#include <string_view>
#include <vector>

// Screenshot requests. Game code asks for a capture; the backend takes the pending requests
// after drawing a frame and writes each image. Headless nothing takes them, so they stay
// readable (tests); Engine::Reset() (see RenderSystem) drops them.
class ScreenCapture {
  public:
    struct Request {
        std::string path;   // image file to write, as given
        int superSize = 1;  // resolution multiplier, at least 1
        int frame = 0;      // Time::frameCount() when asked
    };

    // Records a request; false (nothing recorded) for an empty path. A superSize below 1 is
    // taken as 1.
    static bool CaptureScreenshot(std::string_view path, int superSize = 1);
    // Requests not yet taken, oldest first.
    static const std::vector<Request>& pending();
    // Hands the pending requests to the caller and forgets them.
    static std::vector<Request> TakeRequests();

    static void Reset();
};
