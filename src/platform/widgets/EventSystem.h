#pragma once

#include <map>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/PointerEventData.h"

class Component;
class GameObject;
class Graphic;

// Routes the pointer to the retained widgets. It is an engine system: each frame, in the
// pointer-event step (after the physics step, before any Update), it reads the left mouse
// button (pointer id -1) and every touch (pointer id = finger id) from Input and sends
//   down   to the nearest IPointerDownHandler on the topmost widget under the pointer or a
//          parent of it; the press also selects the nearest ISelectHandler there (an
//          interactable one) and deselects the previous selection;
//   drag   (begin at the first movement while held, then each movement, end at release) to
//          the nearest IDragHandler found at the press;
//   up     to the down handler of the press, wherever the pointer is then;
//   click  to the nearest IPointerClickHandler found at the press when the release finds the
//          same one (a cancelled touch never clicks).
// Topmost means drawn last: canvases by sort order, then depth-first hierarchy order (later
// siblings on top). Only enabled graphics that are raycast targets, on active objects, count.
// Handlers must be enabled components on active objects when called.
//
// A backend reports a pointer either as the mouse or as touches, not both.
class EventSystem : public EngineSystem {
  public:
    // The one event system; registered with the engine on first use.
    static EventSystem& current();
    static void Install() { current(); }

    // Graphics taking a pointer at this screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // The object of the topmost such graphic, or null.
    static GameObject* RaycastTopmost(Vector2 screenPoint);

    // Whether the mouse (pointerId -1) or that touch is over a widget now.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    Component* selected() const { return selected_.get(); }
    GameObject* selectedGameObject() const;
    // Selects a component that implements ISelectHandler (null: none), deselecting the
    // previous one; anything else is ignored (false).
    bool SetSelected(Component* selectable);

    void PointerEvents() override;
    void OnEngineReset() override;

  private:
    EventSystem() = default;

    struct Pointer {
        Vector2 position{};
        Vector2 pressPosition{};
        Handle<GameObject> pressed;
        Handle<Component> down;
        Handle<Component> click;
        Handle<Component> drag;
        bool dragging = false;
    };
    void press(int id, Vector2 position);
    void move(int id, Vector2 position);
    void release(int id, Vector2 position, bool cancelled);
    PointerEventData eventFor(int id, const Pointer& p, Vector2 delta) const;

    std::map<int, Pointer> pointers_;
    Handle<Component> selected_;
};
