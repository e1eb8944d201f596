#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/os/Screen.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/WidgetDrawer.h"

// A 1280 x 720 window that draws every engine frame the way the game's window loop does: events
// at the start of the frame; after the draw step the scene, the widgets and the GUI, then the
// buffer swap (which waits for the software rasteriser). Frames go as fast as they are drawn.
// Needs a display: run the window benches under `xvfb-run -a -s "-screen 0 1280x720x24"`.
class WindowRig : public EngineSystem {
  public:
    WindowRig() = default;
    WindowRig(const WindowRig&) = delete;
    WindowRig& operator=(const WindowRig&) = delete;
    ~WindowRig() override {
        Engine::RemoveSystem(this);
        if (open_) {
            Screen::SetTargetFrameRate(target_);
        }
    }

    // Opens the window and the renderers; an empty answer when they run, else why not.
    std::string Open() {
        if (!SdlWindow::DisplayNamed()) {
            return "no display (run under xvfb-run)";
        }
        if (!window_.Open({1280, 720, false, "tovarix bench"})) {
            return "the window could not open";
        }
        scene_ = std::make_unique<GlSceneRenderer>();
        ui_ = std::make_unique<GlUiRenderer>();
        if (!scene_->Init() || !ui_->Init()) {
            return "the OpenGL renderer could not start";
        }
        fonts_ = std::make_unique<FontAtlas>();
        widgets_ = std::make_unique<WidgetDrawer>(*fonts_);
        target_ = Screen::TargetFrameRate();
        Screen::SetTargetFrameRate(0);
        open_ = true;
        Engine::AddSystem(this);
        return {};
    }

    void BeginFrame() override { window_.PumpEvents(); }
    void EndDraw() override {
        const int w = window_.drawableWidth();
        const int h = window_.drawableHeight();
        scene_->Render(w, h);
        widgets_->Build(w, h);
        widgets_->Render(*ui_, scene_->textures());
        window_.Present();
        ++frames_;
    }

    int frames() const { return frames_; }
    GlSceneRenderer& scene() { return *scene_; }
    GlUiRenderer& ui() { return *ui_; }
    WidgetDrawer& widgets() { return *widgets_; }

    // Resident and peak resident memory of this process, MB; the kernel moves the peak only
    // now and then, so a sampled figure can be above it. The resident memory splits into
    // private memory (the heap, the driver's buffers) and pages of mapped files (libraries,
    // fonts).
    static double ResidentMB() { return StatusMB("VmRSS:"); }
    static double PeakResidentMB() { return StatusMB("VmHWM:"); }
    static double AnonymousMB() { return StatusMB("RssAnon:"); }
    static double FileMB() { return StatusMB("RssFile:"); }

  private:
    static double StatusMB(const std::string& field) {
        std::ifstream status("/proc/self/status");
        std::string word;
        while (status >> word) {
            if (word == field) {
                double kb = 0.0;
                status >> kb;
                return kb / 1024.0;
            }
        }
        return 0.0;
    }

    SdlWindow window_;
    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<GlUiRenderer> ui_;
    std::unique_ptr<FontAtlas> fonts_;
    std::unique_ptr<WidgetDrawer> widgets_;
    int target_ = 0;
    bool open_ = false;
    int frames_ = 0;
};
