#pragma once

#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextAnchor.h"

class Button;
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;

// The content's widget kit, which every screen, popup and overlay builds with: small definition
// structs laid out on the 1280 x 720 reference canvas. A widget sits at `position` from its
// anchor point (which is also its pivot) with `size`; stretch fills the parent instead.
namespace WidgetKit {

// Canvas sorting orders of the layers: screens, the persistent root's overlay above them
// (sensor icon, gauges, boxes, ready indicator, in-play menu), popups on top.
inline constexpr int kScreenOrder = 0;
inline constexpr int kOverlayOrder = 50;
inline constexpr int kPopupOrder = 100;

// The colours every screen and popup shares: the full-screen backdrop, the dimmed screen behind
// a popup, panels, buttons, and nothing (a touch area with no picture).
inline constexpr Color kBackColor{0.05f, 0.09f, 0.16f, 1.0f};
inline constexpr Color kDimColor{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Color kPanelColor{0.12f, 0.17f, 0.27f, 1.0f};
inline constexpr Color kButtonColor{0.20f, 0.45f, 0.80f, 1.0f};
inline constexpr Color kClearColor{0.0f, 0.0f, 0.0f, 0.0f};

struct WidgetDef {
    std::string name = {};
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100.0f, 100.0f};
    bool stretch = false;
};

struct LabelDef {
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color color = Color::white();
    std::string text = {};
};

// A root object with a canvas drawn at sortingOrder.
GameObject* CreateCanvasRoot(const std::string& name, int sortingOrder);
// The same under a parent object that carries no canvas (a persistent root's overlay).
GameObject* CreateCanvas(Transform* parent, const std::string& name, int sortingOrder);
RectTransform* AddWidget(Transform* parent, const WidgetDef& def);
// A named empty object filling its parent: a panel a later builder or controller fills.
Handle<GameObject> AddEmpty(Transform* parent, const std::string& name);
// A flat rectangle (or the sprite at a resource path).
Image* AddPanel(Transform* parent, const WidgetDef& def, Color color,
                const std::string& sprite = {});
// A text that takes no touches.
Text* AddLabel(Transform* parent, const WidgetDef& def, const LabelDef& label);
struct ButtonParts {
    Button* button = nullptr;
    Text* caption = nullptr;
};
// A button with a caption filling it; the caption widget is named "Text".
ButtonParts AddButton(Transform* parent, const WidgetDef& def, Color color, const LabelDef& caption,
                      std::function<void()> onClick);

// Lays out every widget below `root` now, so their Transforms hold the laid-out places before
// any controller reads them at its start (templates that slide or fade from there).
void SettleLayout(GameObject* root);

// A slider over 0..maxValue in whole steps: a track of `track` colour filled up to the value
// in the button colour.
Slider* AddLevelSlider(Transform* parent, const WidgetDef& def, float maxValue,
                       Color track = kPanelColor);

// A button action that calls a controller's method, if the controller still exists.
template <class T>
std::function<void()> Calls(T* controller, void (T::*method)()) {
    return [h = Handle<T>(controller), method] {
        if (T* c = h.get()) {
            (c->*method)();
        }
    };
}

// The same for a method that takes one argument, given here.
template <class T, class Arg>
std::function<void()> CallsWith(T* controller, void (T::*method)(Arg), Arg arg) {
    return [h = Handle<T>(controller), method, arg] {
        if (T* c = h.get()) {
            (c->*method)(arg);
        }
    };
}

// The handle of a component's object, as controllers hold their widgets.
inline Handle<GameObject> Of(const Component* component) {
    return Handle<GameObject>(component->gameObject());
}

// One tab of a screen: an object holding controller T (always active, so the controller runs
// its creation step with the scene) and, as its child, the content the screen shows and hides,
// handed back in `content`.
template <class T>
T* AddTab(Transform* at, const std::string& name, Handle<GameObject>& content) {
    RectTransform* tab = AddWidget(at, {.name = name, .stretch = true});
    auto* controller = tab->gameObject()->template AddComponent<T>();
    content = Of(AddWidget(tab->transform(), {.name = "Content", .stretch = true}));
    return controller;
}

}  // namespace WidgetKit
