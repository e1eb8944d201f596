/*
 * Runs the life of engine objects, from creation to freeing, and the passes that call into their
 * components. New components go through registerComponent to activateComponent, at once or when
 * the innermost open build ends. syncLists then keeps one sorted list per callback, which
 * runStarts and runCallbacks walk, while runRoutines has its own list of components with routines
 * or invokes. Scene changes and destroy requests meet in destroyObjectNow and destroyComponentNow,
 * which send the last callbacks before memory goes. Callbacks may re-enter nearly all of this, so
 * flags are set before a callback runs and loops tolerate lists that change under them.
 */
#include "platform/engine/World.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/input/Input.h"
#include "platform/os/PlatformLog.h"

namespace {
constexpr int kReleaseMemoryFrames = 30;  // frames from a Single load to the memory release
}  // namespace

World& World::get() {
    static World world;
    return world;
}

namespace routine_detail {
// Reads the same clock that RoutineDue compares with `until` for a ScaledUntil wait, so both ends
// of the wait agree.
double ScaledNow() {
    return World::get().time;
}
double RealNow() {
    return World::get().realtime;
}
}  // namespace routine_detail

// An object made while a scene is being built belongs to that scene, even if another is active.
// With no build and no scene loaded the result is 0.
int World::currentCreationScene() const {
    return buildingScene != 0 ? buildingScene : activeScene;
}

// Takes two ids per object: if nextInstanceId is 10, the object gets 10, its transform 11, and the
// next id is 12. Appending keeps `objects` in creation order, which destroyRoots relies on.
GameObject* World::adopt(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    raw->instanceId_ = nextInstanceId++;
    raw->transform_->instanceId_ = nextInstanceId++;
    raw->scene_ = currentCreationScene();
    objects.push_back(std::move(go));
    return raw;
}

// The order_ given here is unique and only grows, and it is the sort key of each callback list and
// of scheduledOwners. During a build the component is only noted in the innermost build, so its
// Awake finds that build complete.
void World::registerComponent(Component* c) {
    c->instanceId_ = nextInstanceId++;
    c->order_ = nextOrder++;
    ++liveComponents;
    if (!builds.empty()) {
        c->buildPending_ = true;
        builds.back().emplace_back(c);
        return;
    }
    activateComponent(c);
}

namespace {
// One bit per callback, used in both lacks_ and listedIn_: Start is 1, Update 2, LateUpdate 4,
// OnGUI 8. The masks are eight bits wide, so more than eight callbacks would need a wider type.
constexpr std::uint8_t Bit(World::Callback which) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(which));
}
}  // namespace

bool World::EarlierBorn(const Component* c, std::uint64_t order) {
    return c->order_ < order;
}

// Finds the place by order rather than by pointer, so it works even when the component itself has
// left the list. With orders 3, 5, 9 and `order` 5 the result is 2; if 5 is gone, leaving 3 and 9,
// it is 1.
std::size_t World::indexAfter(const std::vector<Component*>& items, std::uint64_t order) {
    const auto at =
        std::upper_bound(items.begin(), items.end(), order,
                         [](std::uint64_t o, const Component* c) { return o < c->order_; });
    return static_cast<std::size_t>(at - items.begin());
}

// Call this after any change to a flag read below, or the lists go stale. Calling it with nothing
// changed is harmless: `wanted` then equals `listed` and no edit is counted.
void World::syncLists(Component* c) {
    const GameObject* go = c->gameObject_;
    const bool live = c->inUpdateList_ && c->life_->alive && c->enabled_ && go != nullptr &&
                      go->activeInHierarchy_;
    for (std::size_t k = 0; k < callbackLists.size(); ++k) {
        const auto which = static_cast<Callback>(k);
        // A component is in the Start list or in the per-frame lists, never both: setting started_
        // moves it from one to the others.
        const bool wanted = live &&
                            (which == Callback::Start ? c->awoken_ && !c->started_ : c->started_) &&
                            (c->lacks_ & Bit(which)) == 0;
        const bool listed = (c->listedIn_ & Bit(which)) != 0;
        if (wanted == listed) {
            continue;
        }
        CallbackList& list = callbackLists[k];
        auto& items = list.items;
        // Orders are unique, so for a listed component this lands on the component itself, and for
        // an unlisted one on the place that keeps the list sorted.
        const auto at = std::lower_bound(items.begin(), items.end(), c->order_, EarlierBorn);
        if (wanted) {
            items.insert(at, c);
            c->listedIn_ = static_cast<std::uint8_t>(c->listedIn_ | Bit(which));
        } else {
            items.erase(at);
            c->listedIn_ = static_cast<std::uint8_t>(c->listedIn_ & ~Bit(which));
        }
        // The running passes compare this count before and after a callback to learn whether their
        // index still holds.
        ++list.edits;
    }
}

// The bit in lacks_ is never cleared here, so later syncLists calls keep the component out of this
// list. It may be called during a pass over that list, because the edit count makes the pass find
// its place again.
void World::dropCallback(Component* c, Callback which) {
    c->lacks_ = static_cast<std::uint8_t>(c->lacks_ | Bit(which));
    syncLists(c);
}

// The flag keeps a component from being listed twice, however many routines or invokes it gains.
// runRoutines clears it once both are used up.
void World::listScheduled(Component* c) {
    if (c->scheduledOwner_) {
        return;
    }
    c->scheduledOwner_ = true;
    scheduledOwners.insert(
        std::lower_bound(scheduledOwners.begin(), scheduledOwners.end(), c->order_, EarlierBorn),
        c);
}

void World::activateComponent(Component* c) {
    GameObject* go = c->gameObject_;
    // A component still waiting for its build is left alone; endBuild comes back for it. One on an
    // inactive object waits for refreshActive.
    if (c->buildPending_ || go == nullptr || !go->activeInHierarchy() || c->destroyRequested()) {
        return;
    }
    if (!c->awoken_) {
        // Set before Awake runs, so a nested activation from inside Awake cannot send it a second
        // time. A disabled component still gets Awake, but not OnEnable.
        c->awoken_ = true;
        syncLists(c);
        c->Awake();
    }
    // Awake may have disabled, deactivated or destroyed it.
    if (c->enabled_ && go->activeInHierarchy() && !c->onEnableCalled_ && c->life()->alive) {
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
}

// Only a component that had OnEnable gets OnDisable. Clearing the flag first keeps the two paired
// when OnDisable itself leads back here.
void World::deactivateComponent(Component* c) {
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
}

// Recomputes activeInHierarchy below `go` and sends the enable/disable callbacks of every
// object whose state changed, parents first.
void World::refreshActive(GameObject* go) {
    Transform* parent = go->transform_->parent_;
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy_;
    const bool now = go->activeSelf_ && parentActive;
    if (now != go->activeInHierarchy_) {
        go->activeInHierarchy_ = now;
        // The lists are brought up to date for all components before the first callback, so none
        // of them is still listed under the object's old state.
        for (const auto& c : go->components_) {
            syncLists(c.get());
        }
        // Walked by index with the size read anew, since a callback may add components and move
        // the vector's storage.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (now) {
                activateComponent(c);
            } else {
                deactivateComponent(c);
                // Deactivation ends routines for good; reactivating does not resume them. They are
                // marked rather than erased because runRoutines may be walking this very vector.
                // Invokes are left running.
                for (auto& slot : c->routines_) {
                    slot->stopped = true;
                }
            }
        }
    }
    // A copy, so a callback that re-parents or reorders children does not disturb this loop.
    // Children are visited even when `go` did not change, as one of them may just have been
    // attached.
    const auto children = go->transform_->children_;
    for (Transform* child : children) {
        refreshActive(child->gameObject());
    }
}

void World::beginBuild() {
    builds.emplace_back();
}

void World::endBuild() {
    // Taken off the stack before any Awake runs, so components created by an Awake join the
    // enclosing build, or activate at once if there is none.
    auto pending = std::move(builds.back());
    builds.pop_back();
    // Every flag is cleared before the first Awake, so an Awake that activates another object of
    // this build wakes its components right then. The second loop then finds them awoken and does
    // not repeat it.
    for (auto& h : pending) {
        if (Component* c = h.get()) {
            c->buildPending_ = false;
        }
    }
    for (auto& h : pending) {
        if (Component* c = h.get()) {
            activateComponent(c);
        }
    }
}

void World::destroyComponentNow(Component* c) {
    if (!c->life_->alive) {
        return;
    }
    deactivateComponent(c);
    // A component whose Awake never ran gets no OnDestroy either, for instance one on an object
    // that was never active.
    if (c->awoken_) {
        c->OnDestroy();
    }
    // With `alive` false, syncLists takes the component out of every callback list. The memory
    // stays with the owning object until the caller erases it.
    c->life_->alive = false;
    syncLists(c);
    --liveComponents;
    if (c->scheduledOwner_) {
        c->scheduledOwner_ = false;
        std::erase(scheduledOwners, c);
        // Nulled instead of erased, so the index of a runRoutines pass in progress keeps pointing
        // at the right entry.
        std::replace(scheduledPass.begin(), scheduledPass.end(), c,
                     static_cast<Component*>(nullptr));
    }
}

void World::destroyObjectNow(GameObject* go) {
    if (!go->life_->alive || go->dying_) {
        return;
    }
    // The whole subtree, parents first. Marked before any callback runs: while they run these
    // objects take no new child and no new parent, so what is freed below is what was collected.
    std::vector<GameObject*> subtree{go};
    // The vector grows as it is walked, which gives level order: A with children B and C, and D
    // under B, comes out as A, B, C, D.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->dying_ = true;
        for (Transform* child : subtree[i]->transform_->children_) {
            subtree.push_back(child->gameObject());
        }
    }
    for (GameObject* obj : subtree) {
        for (std::size_t i = 0; i < obj->components_.size(); ++i) {
            destroyComponentNow(obj->components_[i].get());
        }
        obj->life_->alive = false;
        obj->transform_->life_->alive = false;
    }
    // A callback may have added a component to an object whose turn had passed.
    for (bool again = true; again;) {
        again = false;
        for (GameObject* obj : subtree) {
            for (std::size_t i = 0; i < obj->components_.size(); ++i) {
                if (obj->components_[i]->life_->alive) {
                    destroyComponentNow(obj->components_[i].get());
                    again = true;
                }
            }
        }
    }
    // Only the top object needs detaching; the links below it join objects that are freed
    // together.
    go->transform_->detachFromParent();
    // Free exactly the subtree: a callback may have created objects or, outside a frame,
    // destroyed others.
    std::sort(subtree.begin(), subtree.end());
    std::erase_if(objects, [&subtree](const std::unique_ptr<GameObject>& o) {
        return std::binary_search(subtree.begin(), subtree.end(), o.get());
    });
}

bool World::takesChildren(const Transform& parent) {
    return parent.life_->alive && !parent.gameObject_->dying_;
}

void World::refuse(std::string_view what) {
    PlatformLog::Write("engine: " + std::string(what));
}

// Only the root is tested, so children go with it even if their own scene_ differs. Handles are
// used because a root may already be gone, destroyed by an earlier one's callback, when its turn
// comes.
void World::destroyRoots(const std::function<bool(const GameObject& root)>& which) {
    // Collected first, in creation order: the callbacks of one may create or destroy others.
    std::vector<Handle<GameObject>> doomed;
    for (auto& o : objects) {
        if (o->transform_->parent_ == nullptr && which(*o)) {
            doomed.emplace_back(o.get());
        }
    }
    for (auto& h : doomed) {
        if (GameObject* go = h.get()) {
            destroyObjectNow(go);
        }
    }
}

void World::processDestroys() {
    if (pendingDestroys.empty() && delayedDestroys.empty()) {
        return;
    }
    // Moves requests whose time has come into this pass: one due at 12.5 stays while `time` is
    // 12.4 and goes at 12.5.
    for (auto it = delayedDestroys.begin(); it != delayedDestroys.end();) {
        if (time >= it->due) {
            pendingDestroys.push_back(*it);
            it = delayedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may ask for more destroys; those happen in the same pass.
    for (int round = 0; round < 64 && !pendingDestroys.empty(); ++round) {
        // Emptying the member first lets new requests from the callbacks gather for the next
        // round. After 64 rounds any that remain wait for the next call, so callbacks that keep
        // asking for destroys cannot hang the frame.
        auto batch = std::move(pendingDestroys);
        pendingDestroys.clear();
        for (auto& request : batch) {
            Object* target = request.target.get();
            if (target == nullptr) {
                continue;
            }
            if (auto* go = dynamic_cast<GameObject*>(target)) {
                destroyObjectNow(go);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                // The owner is read before the callbacks run; erasing the component from its
                // components_ is what frees it.
                GameObject* owner = c->gameObject_;
                destroyComponentNow(c);
                if (owner != nullptr) {
                    std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& p) {
                        return p.get() == c;
                    });
                }
            }
        }
    }
}

void World::releaseFreedMemory() {
    // Tested for equality, so this has to be called on every frame: a skipped frame would miss the
    // release.
    if (frameCount != releaseMemoryAtFrame) {
        return;
    }
    releaseMemoryAtFrame = 0;
    // A replaced scene frees much more than the new one takes, and the allocator would
    // otherwise keep it all resident for the rest of the run.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void World::runStarts() {
    // Components made by a Start wait for the next frame.
    const std::uint64_t bornBefore = nextOrder;
    CallbackList& list = callbackLists[static_cast<std::size_t>(Callback::Start)];
    std::size_t i = 0;
    while (i < list.items.size()) {
        Component* c = list.items[i];
        const std::uint64_t order = c->order_;
        // The list is sorted by order, so the first component born during this pass means the rest
        // were too.
        if (order >= bornBefore) {
            break;
        }
        const std::uint64_t edits = list.edits;
        // Set before Start runs, so syncLists moves the component to the per-frame lists, and
        // Start is not sent twice. That move is exactly one edit of this list. With orders 4, 7,
        // 9, starting 4 leaves 7 at the same index; if 4's Start also disables 7, the count is two
        // higher and indexAfter leads to 9.
        c->started_ = true;
        syncLists(c);
        c->Start();
        // Starting took it off the list; a callback may have changed the list further.
        i = list.edits == edits + 1 ? i : indexAfter(list.items, order);
    }
}

namespace {
// The condition's sense differs by kind: Until resumes once it is true, While once it is false. A
// missing condition counts as due. NextFrame needs no test, since runRoutines already skips a slot
// whose waitFrame is the current frame.
bool RoutineDue(const RoutineWait* wait, const World& w) {
    if (wait == nullptr) {
        return true;
    }
    switch (wait->kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledUntil:
            return w.time >= wait->until;
        case RoutineWait::Kind::RealtimeUntil:
            return w.realtime >= wait->until;
        case RoutineWait::Kind::Until:
            return !wait->condition || wait->condition();
        case RoutineWait::Kind::While:
            return !wait->condition || !wait->condition();
    }
    return true;
}
}  // namespace

void World::runRoutines() {
    if (scheduledOwners.empty()) {
        return;
    }
    // In creation order, those listed when the pass began; one destroyed during the pass is
    // nulled in this copy.
    scheduledPass.assign(scheduledOwners.begin(), scheduledOwners.end());
    for (std::size_t p = 0; p < scheduledPass.size(); ++p) {
        Component* c = scheduledPass[p];
        if (c == nullptr || c->gameObject_ == nullptr) {
            continue;
        }
        if (!c->routines_.empty() && c->gameObject_->activeInHierarchy()) {
            c->runningRoutines_ = true;
            // Fixed before the loop, so routines appended by a running one are not visited in this
            // pass.
            const std::size_t count = c->routines_.size();
            for (std::size_t r = 0; r < count; ++r) {
                Component::RoutineSlot* slot = c->routines_[r].get();
                if (slot->stopped || slot->waitFrame >= frameCount) {
                    continue;
                }
                if (!RoutineDue(slot->routine.wait(), *this)) {
                    continue;
                }
                slot->routine.resume();
                slot->waitFrame = frameCount;
                if (slot->routine.done()) {
                    slot->stopped = true;
                }
                // The routine may have deactivated its own object.
                if (!c->gameObject_->activeInHierarchy()) {
                    break;
                }
            }
            c->runningRoutines_ = false;
            // Erased only after the loop, so the indexes above stay valid while routines stop
            // themselves or each other.
            std::erase_if(c->routines_, [](const auto& s) { return s->stopped; });
        }
        // Invokes fire on inactive objects too; calls made by one wait for the next frame.
        const std::size_t count = c->invokes_.size();
        for (std::size_t k = 0; k < count; ++k) {
            auto& inv = c->invokes_[k];
            if (inv.cancelled || time < inv.due) {
                continue;
            }
            // Marked and moved out before the call: `fn` may add invokes, which can move the
            // vector's storage and leave `inv` dangling.
            inv.cancelled = true;
            auto fn = std::move(inv.fn);
            fn();
        }
        if (count > 0) {
            std::erase_if(c->invokes_, [](const auto& inv) { return inv.cancelled; });
        }
    }
    scheduledPass.clear();
    // Owners with nothing left leave the list; clearing the flag lets listScheduled add them again
    // later.
    std::erase_if(scheduledOwners, [](Component* c) {
        if (!c->routines_.empty() || !c->invokes_.empty()) {
            return false;
        }
        c->scheduledOwner_ = false;
        return true;
    });
}

void World::runCallbacks(Callback which) {
    // Components made during the pass have not started, so they are not listed yet.
    CallbackList& list = callbackLists[static_cast<std::size_t>(which)];
    std::size_t i = 0;
    while (i < list.items.size()) {
        Component* c = list.items[i];
        const std::uint64_t order = c->order_;
        const std::uint64_t edits = list.edits;
        switch (which) {
            case Callback::Update:
                c->Update();
                break;
            case Callback::LateUpdate:
                c->LateUpdate();
                break;
            case Callback::OnGUI:
                c->OnGUI();
                break;
            // Start has its own pass in runStarts, because starting a component changes the list
            // being walked.
            case Callback::Start:
            case Callback::Count:
                break;
        }
        // After an edit, the pass goes on after this component, wherever it now stands.
        i = list.edits == edits ? i + 1 : indexAfter(list.items, order);
    }
}

void World::applySceneOp(const SceneOp& op) {
    if (op.load) {
        auto it = sceneBuilders.find(op.name);
        // Checked before anything is destroyed, so a load of an unknown scene leaves the current
        // ones untouched.
        if (it == sceneBuilders.end()) {
            refuse("no scene '" + op.name + "' to load");
            return;
        }
        if (op.mode == LoadSceneMode::Single) {
            // Every object outside the persistent set goes.
            destroyRoots([](const GameObject& root) { return root.scene_ != -1; });
            scenes.clear();
        }
        Scene scene{nextSceneHandle++, op.name, true};
        scenes.push_back(scene);
        // An additive load leaves the active scene as it is, unless there is none.
        if (op.mode == LoadSceneMode::Single || activeScene == 0) {
            activeScene = scene.handle;
        }
        // Copy the builder: it may register scenes while it runs.
        const SceneManager::Builder builder = it->second;
        // Saved and put back so that builds can nest. It is restored only after endBuild, so
        // objects created by an Awake still belong to this scene.
        const int outerScene = buildingScene;
        buildingScene = scene.handle;
        beginBuild();
        if (builder) {
            builder();
        }
        endBuild();
        buildingScene = outerScene;
        if (op.mode == LoadSceneMode::Single) {
            ++sceneReplacements;
            // A load at frame 100 sets 130; another Single load at 110 moves it to 140, so the
            // release waits for the last one.
            releaseMemoryAtFrame = frameCount + kReleaseMemoryFrames;
        }
        return;
    }
    auto sit = std::find_if(scenes.begin(), scenes.end(), [&](const Scene& s) {
        return op.handle != 0 ? s.handle == op.handle : s.name == op.name;
    });
    if (sit == scenes.end()) {
        refuse("no scene '" + op.name + "' loaded to unload");
        return;
    }
    // Copied out because erasing from `scenes` below invalidates `sit`, and the handle is still
    // needed afterwards.
    const int handle = sit->handle;
    destroyRoots([handle](const GameObject& root) { return root.scene_ == handle; });
    std::erase_if(scenes, [&](const Scene& s) { return s.handle == handle; });
    // Falls back to the first scene still loaded: with 3 and 5 loaded and 3 active, unloading 3
    // makes 5 active.
    if (activeScene == handle) {
        activeScene = scenes.empty() ? 0 : scenes.front().handle;
    }
}

// Registered scene builders, templates and systems survive, and the id, order and scene handle
// counters run on, so values handed out before the reset are not reused.
void World::resetAll() {
    destroyRoots([](const GameObject&) { return true; });
    // OnDestroy callbacks may have created objects; those go without callbacks.
    objects.clear();
    // Components freed by the clear above are gone; their flags go with them.
    for (auto& list : callbackLists) {
        // These lists hold plain pointers that do not own, so they must be emptied once the
        // objects are freed.
        list.items.clear();
    }
    liveComponents = 0;
    scheduledOwners.clear();
    scheduledPass.clear();
    scenes.clear();
    activeScene = 0;
    pendingSceneOps.clear();
    pendingDestroys.clear();
    delayedDestroys.clear();
    builds.clear();
    buildingScene = 0;
    time = unscaledTime = realtime = 0.0;
    deltaTime = unscaledDeltaTime = 0.0f;
    timeScale = 1.0f;
    frameCount = 0;
    releaseMemoryAtFrame = 0;
    inFrame = false;
    Input::Reset();
    // Systems are told last, when the world and the input are already back to their starting
    // state.
    for (EngineSystem* s : systems) {
        s->OnEngineReset();
    }
}
