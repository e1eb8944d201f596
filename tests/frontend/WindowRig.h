#pragma once

// A game window for the window tests: an SDL window with the scene and widget renderers, the
// engine's frame drawn and shown, screenshots, and the window's mouse driven through SDL's own
// events. Screen points have their origin at the bottom left, as the widgets' positions do.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

#include "model/GolfDocment.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/GlImage.h"
#include "platform/render/GlImageFile.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlScreenCapture.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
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
    // Clicks the centre of the widget at `path`; false when it is not found.
    bool ClickWidget(const std::string& path) {
        const GameObject* target = GameObject::Find(path);
        if (target == nullptr) {
            return false;
        }
        const std::array<float, 4> r = ScreenRect(*target);
        Click({0.5f * (r[0] + r[2]), 0.5f * (r[1] + r[3])});
        return true;
    }

    // The screen rectangle of a widget: x0, y0, x1, y1 (origin bottom left).
    static std::array<float, 4> ScreenRect(const GameObject& go) {
        const std::array<Vector3, 4> c =
            RectTransform::Of(const_cast<GameObject*>(&go))->GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
    // Pixels of the widget's box in `shot` that differ clearly from the box's corner: the
    // glyphs a caption drew there.
    static int DrawnPixels(const GlImage& shot, const GameObject& go) {
        const std::array<float, 4> r = ScreenRect(go);
        const std::size_t corner =
            shot.offset(static_cast<int>(r[0]) + 1, static_cast<int>(r[1]) + 1);
        int drawn = 0;
        for (int y = static_cast<int>(r[1]) + 1; y < static_cast<int>(r[3]) - 1; ++y) {
            for (int x = static_cast<int>(r[0]) + 1; x < static_cast<int>(r[2]) - 1; ++x) {
                const std::size_t o = shot.offset(x, y);
                int d = 0;
                for (int k = 0; k < 3; ++k) {
                    d += std::abs(shot.rgba[o + k] - shot.rgba[corner + k]);
                }
                drawn += d > 120 ? 1 : 0;
            }
        }
        return drawn;
    }

    // A frame and its capture in which each caption under `base` holds drawn glyphs. With
    // TOVARIX_WINDOW_CAPTURES naming a folder the capture is also saved there as `name`.png.
    void Look(const std::string& name, std::initializer_list<const char*> captions,
              const std::string& base) {
        Frame();
        const GlImage shot = Capture();
        ASSERT_FALSE(shot.empty()) << name;
        if (const char* folder = std::getenv("TOVARIX_WINDOW_CAPTURES")) {
            GlImageFile::WritePng(std::string(folder) + "/" + name + ".png", shot);
        }
        for (const char* caption : captions) {
            const std::string path = base + caption;
            const GameObject* go = GameObject::Find(path);
            ASSERT_NE(go, nullptr) << name << " " << path;
            ASSERT_FALSE(go->GetComponent<Text>()->text().empty()) << path;
            EXPECT_GT(DrawnPixels(shot, *go), 30) << name << ": " << path << " shows no glyphs";
        }
    }

    // What the widget drawer drew in the last frame, and its draw lists (the immediate GUI's
    // is the last).
    const WidgetDrawer::Stats& widgetStats() const { return widgets_->lastStats(); }
    const ImDrawData* drawData() const { return widgets_->drawData(); }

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
