/*
 * Keeps a texture showing the newest frame of a camera. Each WebCamTexture links itself into a
 * global list when built; an engine system walks that list at the start of a frame, and each
 * playing texture takes a waiting frame from its stream and uploads it. Play, Pause and Stop move
 * between three states, and a stream is held exactly while the state is not Stopped. The list has
 * no lock, so textures are built, used and destroyed on the main thread.
 */
#include "platform/camera/WebCamTexture.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Texture2D.h"

namespace {

// The default member values of CameraRequest serve as the fallback for each setting.
constexpr CameraRequest kDefaultRequest;

// The live textures; a plain pointer, so it is there until the last texture is gone.
constinit WebCamTexture* g_First = nullptr;

int OrDefault(int value, int fallback) {
    return value >= 1 ? value : fallback;
}

}  // namespace

// The frame hook: every live camera takes its newest frame at the start of each frame, and a
// reset of the engine (the program's end, a test's end) stops them all.
class WebCamTexturePump : public EngineSystem {
  public:
    // Called by each texture's constructor; the function-local static means they all share one
    // pump.
    static void Register() {
        static WebCamTexturePump pump;
        Engine::AddSystem(&pump);  // ignored when already registered
    }
    // Adds at the head, so the newest texture is visited first. The texture must not be in the
    // list already.
    static void Link(WebCamTexture& t) {
        t.next_ = g_First;
        if (g_First != nullptr) {
            g_First->prev_ = &t;
        }
        g_First = &t;
    }
    static void Unlink(WebCamTexture& t) {
        (t.prev_ != nullptr ? t.prev_->next_ : g_First) = t.next_;
        if (t.next_ != nullptr) {
            t.next_->prev_ = t.prev_;
        }
        t.prev_ = t.next_ = nullptr;
    }

    void BeginFrame() override {
        // Taking a frame may stop a camera but does not unlink a texture, so following next_
        // afterwards is sound.
        for (WebCamTexture* t = g_First; t != nullptr; t = t->next_) {
            t->TakeFrame();
        }
    }
    void OnEngineReset() override {
        // The textures stay linked and can be played again later.
        for (WebCamTexture* t = g_First; t != nullptr; t = t->next_) {
            t->Stop();
        }
    }
};

std::vector<WebCamDevice> WebCamTexture::devices() {
    std::vector<WebCamDevice> list;
    if (const auto backend = CameraBackend::Installed()) {
        for (std::string& name : backend->DeviceNames()) {
            list.push_back({std::move(name)});
        }
    }
    return list;
}

WebCamTexture::WebCamTexture(int requestedWidth, int requestedHeight, int requestedFPS)
    : WebCamTexture(std::string(), requestedWidth, requestedHeight, requestedFPS) {}

// Opens no camera; that waits for Play. The texture starts at 0 x 0, which is what width() and
// height() report until a frame arrives.
WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight,
                             int requestedFPS)
    : deviceName_(std::move(deviceName)), texture_(Texture2D::Create(0, 0)) {
    setRequestedWidth(requestedWidth);
    setRequestedHeight(requestedHeight);
    setRequestedFPS(requestedFPS);
    texture_->setName("WebCamTexture");
    WebCamTexturePump::Register();
    WebCamTexturePump::Link(*this);
}

WebCamTexture::~WebCamTexture() {
    Stop();
    WebCamTexturePump::Unlink(*this);
}

void WebCamTexture::setDeviceName(std::string name) {
    // Compares the names as given: with an empty name stored, naming the default device explicitly
    // still counts as a change and reopens it.
    if (name == deviceName_) {
        return;
    }
    deviceName_ = std::move(name);
    if (state_ == State::Stopped) {
        return;
    }
    // Saved first because Stop resets the state. The old device is released before the new one is
    // opened. If the new one fails to open, the state is Stopped and Pause does nothing.
    const State was = state_;
    Stop();
    Play();
    if (was == State::Paused) {
        Pause();
    }
}

void WebCamTexture::setRequestedWidth(int width) {
    request_.width = OrDefault(width, kDefaultRequest.width);
}

void WebCamTexture::setRequestedHeight(int height) {
    request_.height = OrDefault(height, kDefaultRequest.height);
}

void WebCamTexture::setRequestedFPS(int fps) {
    request_.fps = OrDefault(fps, kDefaultRequest.fps);
}

bool WebCamTexture::Open() {
    const auto backend = CameraBackend::Installed();
    if (backend == nullptr) {
        PlatformLog::Write("camera: no camera on this machine");
        return false;
    }
    std::string device = deviceName_;
    // The default is looked up at each opening and not stored, so a later Play may pick another
    // camera if the list has changed.
    if (device.empty()) {
        const std::vector<std::string> names = backend->DeviceNames();
        if (names.empty()) {
            PlatformLog::Write("camera: no camera on this machine");
            return false;
        }
        device = names.front();
    }
    stream_ = backend->Open(device, request_);
    return stream_ != nullptr;
}

void WebCamTexture::Play() {
    // Resuming keeps the open stream, so a size or rate changed during the pause has no effect
    // yet. A call while already playing falls through both tests.
    if (state_ == State::Paused) {
        stream_->SetPaused(false);
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Stopped && Open()) {
        state_ = State::Playing;
    }
}

void WebCamTexture::Pause() {
    if (state_ == State::Playing) {
        stream_->SetPaused(true);
        state_ = State::Paused;
    }
}

void WebCamTexture::Stop() {
    // Destroying the stream ends the capture, so this can wait briefly for its thread. On a
    // stopped texture it does nothing, which lets the destructor and the engine reset call it
    // freely.
    stream_.reset();
    state_ = State::Stopped;
}

int WebCamTexture::width() const {
    return texture_->width();
}

int WebCamTexture::height() const {
    return texture_->height();
}

void WebCamTexture::GetPixels32(std::vector<Color32>& pixels) const {
    const std::vector<Color32>& current = texture_->pixels32();
    pixels.assign(current.begin(), current.end());
}

void WebCamTexture::TakeFrame() {
    // Cleared before the early returns, so the flag is true only in a frame that brought a new
    // picture.
    updated_ = false;
    // Checked while paused as well. Testing the state first matters: a stopped texture has no
    // stream to ask.
    if (state_ != State::Stopped && stream_->Ended()) {
        // The camera is gone: released, so the picture stops for real and the camera can be
        // chosen again.
        Stop();
        return;
    }
    if (state_ != State::Playing || !stream_->TakeNewest(frame_)) {
        return;
    }
    // The camera may grant another size than requested, so the texture follows the frame. It must
    // match before the pixels are set, and is rebuilt only when the size differs.
    if (frame_.width != texture_->width() || frame_.height != texture_->height()) {
        texture_->Reinitialize(frame_.width, frame_.height);
    }
    texture_->SetPixels32(frame_.pixels);
    texture_->Apply();
    updated_ = true;
}
