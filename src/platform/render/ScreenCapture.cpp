/*
 * Queues screenshot requests in one function-local static list that the methods here share; they
 * pile up until TakeRequests or Reset empties it.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/engine/Time.h"
#include "platform/render/RenderSystem.h"

namespace {

std::vector<ScreenCapture::Request>& requests() {
    static std::vector<ScreenCapture::Request> r;
    return r;
}

}  // namespace

bool ScreenCapture::CaptureScreenshot(std::string_view path, int superSize) {
    if (path.empty()) {
        return false;
    }
    RenderSystem::EnsureRegistered();
    requests().push_back({std::string(path), superSize >= 1 ? superSize : 1, Time::frameCount()});
    return true;
}

const std::vector<ScreenCapture::Request>& ScreenCapture::pending() {
    return requests();
}

std::vector<ScreenCapture::Request> ScreenCapture::TakeRequests() {
    std::vector<Request> out = std::move(requests());
    // Leaves the list empty without leaning on what a moved-from vector holds.
    requests().clear();
    return out;
}

void ScreenCapture::Reset() {
    requests().clear();
}
