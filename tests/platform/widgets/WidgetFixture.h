#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Vector2.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputFeed.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

// A clean engine with one canvas on a 1280 x 720 screen (one canvas unit per pixel), widgets
// placed by their lower-left corner, and pointer gestures a frame at a time.
class WidgetFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Screen::Reset();
        Engine::Reset();
        canvasObject_ = GameObject::Create("Canvas");
        canvas_ = canvasObject_->AddComponent<Canvas>();
    }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }

    // An object under `parent` (the canvas when null) whose rectangle has its lower-left
    // corner at `corner` and the given size, in canvas units.
    GameObject* Place(const std::string& name, Vector2 corner, Vector2 size,
                      GameObject* parent = nullptr) {
        GameObject* go =
            GameObject::Create(name, (parent != nullptr ? parent : canvasObject_)->transform());
        RectTransform* rt = RectTransform::Of(go);
        rt->setAnchorMin({0.0f, 0.0f});
        rt->setAnchorMax({0.0f, 0.0f});
        rt->setPivot({0.0f, 0.0f});
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(corner);
        return go;
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step(kFrame);
        }
    }
    // Button down at `from` in one frame, up at `to` in the next.
    static void Click(Vector2 from, Vector2 to) {
        InputFeed::MouseMove(from);
        InputFeed::MouseButton(0, true);
        Step();
        InputFeed::MouseMove(to);
        InputFeed::MouseButton(0, false);
        Step();
    }
    static void Click(Vector2 at) { Click(at, at); }

    GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
};
