/*
 * Ties a behaviour to World's callback passes and holds its routines and delayed calls.
 * StartCoroutine and Invoke add a slot and list the component with World as having scheduled work.
 * Stopping or cancelling only flags a slot, so it can be done from inside a running routine or
 * call without freeing what is executing; the count and IsInvoking queries skip flagged slots.
 */
#include "platform/engine/Component.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ != nullptr ? gameObject_->tag() : none;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) {
        return;
    }
    // Written before World is told, so isActiveAndEnabled already gives the new answer during the
    // calls below.
    enabled_ = on;
    if (!life()->alive) {
        return;
    }
    World& w = World::get();
    w.syncLists(this);
    if (on) {
        w.activateComponent(this);
    } else {
        w.deactivateComponent(this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

// An override must not call this base version, as that would report the component as having no
// Update. The same holds for LateUpdate and OnGUI.
void Component::Update() {
    World::get().dropCallback(this, World::Callback::Update);
}

void Component::LateUpdate() {
    World::get().dropCallback(this, World::Callback::LateUpdate);
}

void Component::OnGUI() {
    World::get().dropCallback(this, World::Callback::OnGUI);
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!routine.valid() || gameObject_ == nullptr || !gameObject_->activeInHierarchy() ||
        !life()->alive) {
        return 0;
    }
    // Shared by all components, so an id from one matches no routine of another. Counting starts
    // at 1, which leaves 0 to mean that nothing was started.
    static RoutineId nextId = 1;
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = nextId++;
    slot->routine = std::move(routine);
    slot->waitFrame = World::get().frameCount;
    const RoutineId id = slot->id;
    routines_.push_back(std::move(slot));
    World::get().listScheduled(this);
    // Runs up to its first wait now. The slot is found again by id afterwards because the
    // body may start further routines (which can move the vector's storage).
    const bool outer = !runningRoutines_;
    runningRoutines_ = true;
    for (auto& s : routines_) {
        if (s->id == id) {
            s->routine.resume();
            if (s->routine.done()) {
                s->stopped = true;
            }
            break;
        }
    }
    // Stopped routines are freed only when none of them is executing.
    if (outer) {
        // If routine A starts routine B, the inner call sees the flag already set and leaves both
        // it and the erasing to the outer call, because A is still executing.
        runningRoutines_ = false;
        std::erase_if(routines_, [](const auto& s) { return s->stopped; });
    }
    // Returned even when the routine finished before its first wait; stopping it then has no
    // effect.
    return id;
}

void Component::StopCoroutine(RoutineId id) {
    for (auto& s : routines_) {
        if (s->id == id) {
            s->stopped = true;
        }
    }
}

void Component::StopAllCoroutines() {
    for (auto& s : routines_) {
        s->stopped = true;
    }
}

int Component::runningRoutineCount() const {
    int n = 0;
    for (const auto& s : routines_) {
        n += s->stopped ? 0 : 1;
    }
    return n;
}

void Component::Invoke(std::function<void()> fn, float seconds) {
    Invoke({}, std::move(fn), seconds);
}

void Component::Invoke(std::string name, std::function<void()> fn, float seconds) {
    // Unlike StartCoroutine, this accepts an inactive object.
    if (!fn || gameObject_ == nullptr || !life()->alive) {
        return;
    }
    World::get().listScheduled(this);
    // At time 12.5 a delay of 2 is due at 14.5, while a zero or negative delay is due at the
    // current time. A repeated name adds another call and does not replace the pending one.
    invokes_.push_back({std::move(name), std::move(fn),
                        World::get().time + (seconds > 0.0f ? seconds : 0.0f), false});
}

void Component::CancelInvoke() {
    for (auto& inv : invokes_) {
        inv.cancelled = true;
    }
}

void Component::CancelInvoke(std::string_view name) {
    for (auto& inv : invokes_) {
        // An empty name matches nothing, so unnamed calls can be cancelled only by the overload
        // without a name.
        if (!name.empty() && inv.name == name) {
            inv.cancelled = true;
        }
    }
}

bool Component::IsInvoking() const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [](const InvokeSlot& inv) { return !inv.cancelled; });
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [name](const InvokeSlot& inv) {
        return !inv.cancelled && !name.empty() && inv.name == name;
    });
}
