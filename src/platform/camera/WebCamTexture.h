#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/camera/CameraBackend.h"
#include "platform/camera/CameraFrame.h"
#include "platform/camera/WebCamDevice.h"
#include "platform/core/Color32.h"

class Texture2D;

// A live camera picture. It opens a device of the installed camera backend when played, and
// at the start of every frame, before any Start or Update, takes the newest frame the camera
// sent: at most one new frame per app frame, however fast the camera runs. The current frame
// is kept in a Texture2D (revision moved at each new frame, so a RawImage showing it is
// uploaded again) and can be copied out as Color32 pixels. Main thread.
class WebCamTexture {
  public:
    // The installed backend's cameras, in its order; empty without a backend.
    static std::vector<WebCamDevice> devices();

    // Requested size and rate; values below 1 ask for 640 x 480 at 30 frames per second. The
    // first form uses the default device, the first of the list.
    WebCamTexture(int requestedWidth, int requestedHeight, int requestedFPS);
    WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight,
                  int requestedFPS);
    // Stops the camera.
    ~WebCamTexture();
    WebCamTexture(const WebCamTexture&) = delete;
    WebCamTexture& operator=(const WebCamTexture&) = delete;

    // Empty: the default device. Naming another device while the camera is open moves it to
    // that device at once, playing or paused as it was.
    const std::string& deviceName() const { return deviceName_; }
    void setDeviceName(std::string name);
    // The size and rate asked for when the camera next starts (after Stop, or a device change).
    int requestedWidth() const { return request_.width; }
    int requestedHeight() const { return request_.height; }
    int requestedFPS() const { return request_.fps; }
    void setRequestedWidth(int width);
    void setRequestedHeight(int height);
    void setRequestedFPS(int fps);

    // Opens the device (or resumes a paused one). A device that is not there or cannot start
    // leaves the camera stopped; the backend or this logs one line.
    void Play();
    // Keeps the device open and drops its frames; the picture keeps its last frame.
    void Pause();
    // Releases the device (joining its capture thread); the picture keeps its last frame. A
    // stream that ends by itself (the camera vanished or failed) is stopped the same way at the
    // start of the next frame.
    void Stop();
    bool isPlaying() const { return state_ == State::Playing; }
    // A new frame was taken at the start of this frame.
    bool didUpdateThisFrame() const { return updated_; }

    // Size of the current frame; 0 before the first.
    int width() const;
    int height() const;
    // The current frame's pixels, row by row from the bottom, copied into `pixels`, which is
    // resized to width x height (no allocation when it has that size already).
    void GetPixels32(std::vector<Color32>& pixels) const;
    // The picture for a RawImage or material; the same object for the texture's life.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

  private:
    enum class State { Stopped, Playing, Paused };
    friend class WebCamTexturePump;

    // Start of a frame (the pump): takes the camera's newest frame, if any.
    void TakeFrame();
    bool Open();

    std::string deviceName_;
    CameraRequest request_;
    State state_ = State::Stopped;
    bool updated_ = false;
    std::unique_ptr<CameraStream> stream_;
    CameraFrame frame_;  // the buffer frames are swapped into
    std::shared_ptr<Texture2D> texture_;
    // The live textures, linked through themselves so that the list needs no storage of its
    // own that could be gone before the last texture at the program's end.
    WebCamTexture* prev_ = nullptr;
    WebCamTexture* next_ = nullptr;
};
