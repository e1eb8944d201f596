/*
 * Turns each frame's mouse and touch state into handler calls. PointerEvents feeds press, move and
 * release, which share one Pointer record per held pointer in pointers_: press finds the handlers
 * and stores them, move and release call those same ones, and release drops the record. Handlers
 * are kept as handles and looked up again through Live before a call, because an earlier callback
 * may have destroyed or disabled them.
 */
#include "platform/widgets/EventSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/IDragHandler.h"
#include "platform/widgets/IPointerClickHandler.h"
#include "platform/widgets/IPointerDownHandler.h"
#include "platform/widgets/IPointerUpHandler.h"
#include "platform/widgets/ISelectHandler.h"
#include "platform/widgets/Selectable.h"

namespace {

// Equals the default argument of IsPointerOverGameObject. Mouse and touches share the map
// pointers_, so this key has to differ from every finger id.
constexpr int kMousePointer = -1;

// The nearest enabled component implementing I on `go` or one of its parents.
template <class I>
Component* FindHandler(GameObject* go) {
    // A disabled component is passed over and the walk goes on upwards, so a parent can answer for
    // it. A null `go` gives null, which lets callers pass a missed raycast straight in.
    for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get()) != nullptr) {
                return c.get();
            }
        }
    }
    return nullptr;
}

// The handler behind a handle, when it still exists and takes events.
template <class I>
I* Live(const Handle<Component>& h) {
    Component* c = h.get();
    return c != nullptr && c->isActiveAndEnabled() ? dynamic_cast<I*>(c) : nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
    static EventSystem system;
    // The static initializer runs once, on the first call and after `system` is constructed, so
    // later calls add no second registration.
    static const bool registered = [] {
        Engine::AddSystem(&system);
        return true;
    }();
    (void)registered;
    return system;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : Canvas::AllInDrawOrder()) {
        for (Graphic* g : canvas->GraphicsInDrawOrder()) {
            if (g->Raycast(screenPoint)) {
                hits.push_back(g);
            }
        }
    }
    // Both loops run bottom first, so the list is reversed as a whole: canvas A with a1, a2 below
    // canvas B with b1 collects a1, a2, b1 and returns b1, a2, a1.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == kMousePointer) {
        return RaycastTopmost(Input::mousePosition()) != nullptr;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.fingerId == pointerId) {
            return RaycastTopmost(t.position) != nullptr;
        }
    }
    return false;
}

GameObject* EventSystem::selectedGameObject() const {
    const Component* c = selected_.get();
    return c != nullptr ? c->gameObject() : nullptr;
}

bool EventSystem::SetSelected(Component* selectable) {
    if (selectable != nullptr && dynamic_cast<ISelectHandler*>(selectable) == nullptr) {
        return false;
    }
    if (selected_.get() == selectable) {
        return true;
    }
    // The new selection is stored before either callback, so a handler that asks for selected() in
    // OnDeselect already sees it. The handle is read again afterwards, so a component destroyed
    // meanwhile gets no OnSelect.
    Handle<Component> previous = selected_;
    selected_ = Handle<Component>(selectable);
    if (auto* old = dynamic_cast<ISelectHandler*>(previous.get())) {
        old->OnDeselect();
    }
    if (auto* now = dynamic_cast<ISelectHandler*>(selected_.get())) {
        now->OnSelect();
    }
    return true;
}

PointerEventData EventSystem::eventFor(int id, const Pointer& p, Vector2 delta) const {
    PointerEventData e;
    e.pointerId = id;
    e.position = p.position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.pressed = p.pressed;
    // Raycasts afresh for each event: `current` is what lies under the pointer now, while
    // `pressed` stays the object hit at the press.
    e.current = Handle<GameObject>(RaycastTopmost(p.position));
    return e;
}

void EventSystem::press(int id, Vector2 position) {
    Pointer p;
    p.position = p.pressPosition = position;
    GameObject* hit = RaycastTopmost(position);
    p.pressed = Handle<GameObject>(hit);

    Component* select = FindHandler<ISelectHandler>(hit);
    if (auto* s = dynamic_cast<Selectable*>(select); s != nullptr && !s->IsInteractable()) {
        // A Selectable that is not interactable ends the search, no parent is tried, and the
        // selection is cleared, just as for a press on empty space.
        select = nullptr;
    }
    SetSelected(select);

    p.down = Handle<Component>(FindHandler<IPointerDownHandler>(hit));
    p.click = Handle<Component>(FindHandler<IPointerClickHandler>(hit));
    p.drag = Handle<Component>(FindHandler<IDragHandler>(hit));
    // Stored before OnPointerDown runs, so the record exists during the callback. A record left
    // under the same id is replaced.
    pointers_[id] = p;
    if (auto* h = Live<IPointerDownHandler>(p.down)) {
        h->OnPointerDown(eventFor(id, p, Vector2::zero()));
    }
}

void EventSystem::move(int id, Vector2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || it->second.position == position) {
        return;
    }
    Pointer& p = it->second;
    const Vector2 delta = position - p.position;
    // Updated even when there is no drag handler, so each delta covers one movement only: going
    // from (100, 50) to (104, 50) gives (4, 0).
    p.position = position;
    auto* h = Live<IDragHandler>(p.drag);
    if (h == nullptr) {
        return;
    }
    const PointerEventData e = eventFor(id, p, delta);
    if (!p.dragging) {
        p.dragging = true;
        h->OnBeginDrag(e);
    }
    // The handler may have switched itself off in OnBeginDrag.
    if (auto* still = Live<IDragHandler>(p.drag)) {
        still->OnDrag(e);
    }
}

void EventSystem::release(int id, Vector2 position, bool cancelled) {
    // Delivers the last movement as a drag before the up event. The record is looked up only
    // afterwards, since drag handlers run in between.
    move(id, position);
    auto it = pointers_.find(id);
    if (it == pointers_.end()) {
        return;
    }
    const Pointer p = it->second;
    // The record is copied and erased before any callback, so the pointer no longer counts as held
    // while the handlers run.
    pointers_.erase(it);
    const PointerEventData e = eventFor(id, p, Vector2::zero());
    if (auto* h = Live<IPointerUpHandler>(p.down)) {
        h->OnPointerUp(e);
    }
    if (!cancelled) {
        auto* h = Live<IPointerClickHandler>(p.click);
        // Compares handlers, not the objects hit: a press on a button's label and a release on its
        // icon still click the button. A drag in between does not prevent the click.
        if (h != nullptr && FindHandler<IPointerClickHandler>(e.current.get()) == p.click.get()) {
            h->OnPointerClick(e);
        }
    }
    if (p.dragging) {
        if (auto* h = Live<IDragHandler>(p.drag)) {
            h->OnEndDrag(e);
        }
    }
}

void EventSystem::PointerEvents() {
    const Vector2 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        press(kMousePointer, mouse);
    }
    // Runs between down and up, so a press and release within one frame still arrive in order.
    // Without a held button there is no record and move does nothing.
    move(kMousePointer, mouse);
    if (Input::GetMouseButtonUp(0)) {
        release(kMousePointer, mouse, false);
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        switch (t.phase) {
            case TouchPhase::Began:
                press(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                move(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                release(t.fingerId, t.position, false);
                break;
            case TouchPhase::Canceled:
                release(t.fingerId, t.position, true);
                break;
        }
    }
}

void EventSystem::OnEngineReset() {
    // Forgets held pointers and the selection silently: no up, end-drag or deselect call is sent.
    pointers_.clear();
    selected_.reset();
}
