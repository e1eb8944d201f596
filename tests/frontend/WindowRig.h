#pragma once

// A game window for the window tests: an SDL window with the scene and widget renderers, the
// engine's frame drawn and shown, screenshots, and the window's mouse driven through SDL's own
// events. Screen points have their origin at the bottom left, as the widgets' positions do.

#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "model/GolfDocment.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Engine.h"
#include "platform/render/GlImage.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlScreenCapture.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/WidgetDrawer.h"

namespace frontend_test {

class WindowRig {
  public:
    static constexpr float kStep = 1.0f / 60.0f;

    // Opens a 1280 x 720 window and its renderers; false when any of them fails.
    bool Open(const std::string& title) {
        if (!window_.Open({1280, 720, false, title})) {
            return false;
        }
        scene_.emplace();
        ui_.emplace();
        if (!scene_->Init() || !ui_->Init()) {
            return false;
        }
        widgets_.emplace(fonts_);
        w_ = window_.drawableWidth();
        h_ = window_.drawableHeight();
        sdl_ = SDL_GL_GetCurrentWindow();
        window_.PumpEvents();
        return sdl_ != nullptr;
    }

    // One engine frame of kStep (the frame clock's time too), drawn and shown.
    void Frame() {
        window_.PumpEvents();
        _GolfLib::GolfDocment::gPlay.m_TimeMove = kStep;
        Engine::Step(kStep);
        Draw();
        window_.Present();
    }
    // One engine frame of kStep drawn and shown, the game's own frame clock counting it.
    void FrameOnGameClock() {
        window_.PumpEvents();
        Engine::Step(kStep);
        Draw();
        window_.Present();
    }
    // The current state drawn and read back.
    GlImage Capture() {
        Draw();
        return GlScreenCapture::ReadFramebuffer(w_, h_).value_or(GlImage{});
    }

    void Button(Uint32 type, Vector2 at) {
        Warp(at);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = h_ - static_cast<int>(at.y);
        SDL_PushEvent(&e);
    }
    void Move(Vector2 at) {
        Warp(at);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = h_ - static_cast<int>(at.y);
        SDL_PushEvent(&e);
    }
    // Press and release at `at`, a frame after each, and one more frame.
    void Click(Vector2 at) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Button(type, at);
            Frame();
        }
        Frame();
    }

    // What the widget drawer drew in the last frame.
    const WidgetDrawer::Stats& widgetStats() const { return widgets_->lastStats(); }

  private:
    void Draw() {
        scene_->Render(w_, h_);
        widgets_->Build(w_, h_);
        widgets_->Render(*ui_, scene_->textures());
    }
    void Warp(Vector2 at) {
        SDL_WarpMouseInWindow(sdl_, static_cast<int>(at.x), h_ - static_cast<int>(at.y));
    }

    SdlWindow window_;
    std::optional<GlSceneRenderer> scene_;
    std::optional<GlUiRenderer> ui_;
    FontAtlas fonts_;
    std::optional<WidgetDrawer> widgets_;
    int w_ = 0;
    int h_ = 0;
    SDL_Window* sdl_ = nullptr;
};

}  // namespace frontend_test
