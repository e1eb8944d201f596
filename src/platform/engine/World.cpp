#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/input/Input.h"

World& World::get() {
    static World world;
    return world;
}

namespace routine_detail {
double ScaledNow() {
    return World::get().time;
}
double RealNow() {
    return World::get().realtime;
}
}  // namespace routine_detail

int World::currentCreationScene() const {
    return buildingScene != 0 ? buildingScene : activeScene;
}

GameObject* World::adopt(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    raw->instanceId_ = nextInstanceId++;
    raw->transform_->instanceId_ = nextInstanceId++;
    raw->scene_ = currentCreationScene();
    objects.push_back(std::move(go));
    return raw;
}

void World::registerComponent(Component* c) {
    c->instanceId_ = nextInstanceId++;
    c->order_ = nextOrder++;
    c->updateIndex_ = static_cast<int>(updateList.size());
    updateList.push_back(c);
    if (!builds.empty()) {
        c->buildPending_ = true;
        builds.back().emplace_back(c);
        return;
    }
    activateComponent(c);
}

void World::activateComponent(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->buildPending_ || go == nullptr || !go->activeInHierarchy() || c->destroyRequested()) {
        return;
    }
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Awake may have disabled, deactivated or destroyed it.
    if (c->enabled_ && go->activeInHierarchy() && !c->onEnableCalled_ && c->life()->alive) {
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
}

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
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (now) {
                activateComponent(c);
            } else {
                deactivateComponent(c);
                for (auto& slot : c->routines_) {
                    slot->stopped = true;
                }
                c->invokes_.clear();
            }
        }
    }
    const auto children = go->transform_->children_;
    for (Transform* child : children) {
        refreshActive(child->gameObject());
    }
}

void World::beginBuild() {
    builds.emplace_back();
}

void World::endBuild() {
    auto pending = std::move(builds.back());
    builds.pop_back();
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
    if (c->awoken_) {
        c->OnDestroy();
    }
    c->life_->alive = false;
    if (c->updateIndex_ >= 0 && c->updateIndex_ < static_cast<int>(updateList.size()) &&
        updateList[c->updateIndex_] == c) {
        updateList[c->updateIndex_] = nullptr;
    }
    c->updateIndex_ = -1;
}

void World::destroyObjectNow(GameObject* go) {
    if (!go->life_->alive) {
        return;
    }
    // The whole subtree, parents first.
    std::vector<GameObject*> subtree{go};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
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
    go->transform_->detachFromParent();
    // Free them; callbacks above may have created objects, so search rather than index.
    std::erase_if(objects, [](const std::unique_ptr<GameObject>& o) { return !o->life_->alive; });
}

void World::processDestroys() {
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

void World::compact() {
    if (std::find(updateList.begin(), updateList.end(), nullptr) == updateList.end()) {
        return;
    }
    std::erase(updateList, nullptr);
    for (std::size_t i = 0; i < updateList.size(); ++i) {
        updateList[i]->updateIndex_ = static_cast<int>(i);
    }
}

void World::runStarts() {
    const std::size_t n = updateList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList[i];
        if (c != nullptr && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
}

namespace {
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
    const std::size_t n = updateList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList[i];
        if (c == nullptr || c->gameObject_ == nullptr || !c->gameObject_->activeInHierarchy()) {
            continue;
        }
        if (!c->routines_.empty()) {
            c->runningRoutines_ = true;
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
                // The routine may have destroyed or deactivated its own object.
                if (!c->gameObject_->activeInHierarchy()) {
                    break;
                }
            }
            c->runningRoutines_ = false;
            std::erase_if(c->routines_, [](const auto& s) { return s->stopped; });
        }
        if (!c->invokes_.empty()) {
            const std::size_t count = c->invokes_.size();
            for (std::size_t k = 0; k < count && k < c->invokes_.size(); ++k) {
                auto& inv = c->invokes_[k];
                if (inv.cancelled || time < inv.due) {
                    continue;
                }
                inv.cancelled = true;
                auto fn = std::move(inv.fn);
                fn();
                if (!c->gameObject_->activeInHierarchy()) {
                    break;
                }
            }
            std::erase_if(c->invokes_, [](const auto& inv) { return inv.cancelled; });
        }
    }
}

void World::runCallbacks(Callback which) {
    // Components made during the pass have not started, so the count taken now is enough.
    const std::size_t n = updateList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList[i];
        if (c == nullptr || !c->started_ || !c->isActiveAndEnabled()) {
            continue;
        }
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
        }
    }
}

void World::applySceneOp(const SceneOp& op) {
    if (op.load) {
        auto it = sceneBuilders.find(op.name);
        if (it == sceneBuilders.end()) {
            return;
        }
        if (op.mode == LoadSceneMode::Single) {
            // Every object outside the persistent set goes, in creation order.
            std::vector<Handle<GameObject>> doomed;
            for (auto& o : objects) {
                if (o->transform_->parent_ == nullptr && o->scene_ != -1) {
                    doomed.emplace_back(o.get());
                }
            }
            for (auto& h : doomed) {
                if (GameObject* go = h.get()) {
                    destroyObjectNow(go);
                }
            }
            scenes.clear();
        }
        Scene scene{nextSceneHandle++, op.name, true};
        scenes.push_back(scene);
        if (op.mode == LoadSceneMode::Single || activeScene == 0) {
            activeScene = scene.handle;
        }
        // Copy the builder: it may register scenes while it runs.
        const SceneManager::Builder builder = it->second;
        const int outerScene = buildingScene;
        buildingScene = scene.handle;
        beginBuild();
        if (builder) {
            builder();
        }
        endBuild();
        buildingScene = outerScene;
        return;
    }
    auto sit = std::find_if(scenes.begin(), scenes.end(),
                            [&](const Scene& s) { return s.name == op.name; });
    if (sit == scenes.end()) {
        return;
    }
    const int handle = sit->handle;
    std::vector<Handle<GameObject>> doomed;
    for (auto& o : objects) {
        if (o->transform_->parent_ == nullptr && o->scene_ == handle) {
            doomed.emplace_back(o.get());
        }
    }
    for (auto& h : doomed) {
        if (GameObject* go = h.get()) {
            destroyObjectNow(go);
        }
    }
    std::erase_if(scenes, [&](const Scene& s) { return s.handle == handle; });
    if (activeScene == handle) {
        activeScene = scenes.empty() ? 0 : scenes.front().handle;
    }
}

void World::resetAll() {
    std::vector<Handle<GameObject>> all;
    for (auto& o : objects) {
        if (o->transform_->parent_ == nullptr) {
            all.emplace_back(o.get());
        }
    }
    for (auto& h : all) {
        if (GameObject* go = h.get()) {
            destroyObjectNow(go);
        }
    }
    // OnDestroy callbacks may have created objects; those go without callbacks.
    objects.clear();
    updateList.clear();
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
    inFrame = false;
    Input::Reset();
    for (EngineSystem* s : systems) {
        s->OnEngineReset();
    }
}

// ---- Engine ----

void Engine::Step(float realDeltaSeconds) {
    World& w = World::get();
    w.inFrame = true;
    Input::BeginFrame();

    const float real = realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
    w.unscaledDeltaTime = real;
    w.deltaTime = std::min(real, Time::maximumDeltaTime) * w.timeScale;
    w.time += w.deltaTime;
    w.unscaledTime += real;
    w.realtime += real;
    ++w.frameCount;

    for (EngineSystem* s : std::vector<EngineSystem*>(w.systems)) {
        s->BeginFrame();
    }
    w.runStarts();
    for (EngineSystem* s : std::vector<EngineSystem*>(w.systems)) {
        s->Simulate(w.deltaTime);
    }
    w.runCallbacks(World::Callback::Update);
    w.runRoutines();
    w.runCallbacks(World::Callback::LateUpdate);
    {
        auto ops = std::move(w.pendingSceneOps);
        w.pendingSceneOps.clear();
        for (const auto& op : ops) {
            w.applySceneOp(op);
        }
    }
    w.processDestroys();
    w.compact();

    for (EngineSystem* s : std::vector<EngineSystem*>(w.systems)) {
        s->BeginDraw();
    }
    w.runCallbacks(World::Callback::OnGUI);
    for (EngineSystem* s : std::vector<EngineSystem*>(w.systems)) {
        s->EndDraw();
    }
    w.inFrame = false;
}

void Engine::Reset() {
    World::get().resetAll();
}

void Engine::AddSystem(EngineSystem* system) {
    auto& v = World::get().systems;
    if (system != nullptr && std::find(v.begin(), v.end(), system) == v.end()) {
        v.push_back(system);
    }
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(World::get().systems, system);
}

int Engine::objectCount() {
    return static_cast<int>(World::get().objects.size());
}

int Engine::componentCount() {
    const auto& v = World::get().updateList;
    return static_cast<int>(std::count_if(v.begin(), v.end(), [](Component* c) { return c; }));
}

bool Engine::inFrame() {
    return World::get().inFrame;
}

// ---- Time ----

float Time::deltaTime() {
    return World::get().deltaTime;
}
float Time::unscaledDeltaTime() {
    return World::get().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(World::get().time);
}
float Time::unscaledTime() {
    return static_cast<float>(World::get().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(World::get().realtime);
}
int Time::frameCount() {
    return World::get().frameCount;
}
float Time::timeScale() {
    return World::get().timeScale;
}
void Time::setTimeScale(float scale) {
    World::get().timeScale = scale > 0.0f ? scale : 0.0f;
}
double Time::timeExact() {
    return World::get().time;
}
double Time::realtimeExact() {
    return World::get().realtime;
}

// ---- SceneManager ----

void SceneManager::Register(const std::string& name, Builder builder) {
    World::get().sceneBuilders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    const auto& b = World::get().sceneBuilders;
    return b.find(name) != b.end();
}

void SceneManager::Unregister(const std::string& name) {
    World::get().sceneBuilders.erase(name);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        return false;
    }
    World::get().pendingSceneOps.push_back({true, name, mode});
    return true;
}

bool SceneManager::UnloadScene(const std::string& name) {
    World& w = World::get();
    const bool loaded = IsLoaded(name);
    // A load of the same name asked earlier in this frame counts too.
    const bool pending =
        std::any_of(w.pendingSceneOps.begin(), w.pendingSceneOps.end(),
                    [&](const World::SceneOp& op) { return op.load && op.name == name; });
    if (!loaded && !pending) {
        return false;
    }
    w.pendingSceneOps.push_back({false, name, LoadSceneMode::Single});
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        return false;
    }
    World::get().applySceneOp({true, name, mode});
    return true;
}

Scene SceneManager::GetActiveScene() {
    const World& w = World::get();
    for (const Scene& s : w.scenes) {
        if (s.handle == w.activeScene) {
            return s;
        }
    }
    return {};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const Scene& s : World::get().scenes) {
        if (s.name == name) {
            return s;
        }
    }
    return {};
}

bool SceneManager::IsLoaded(std::string_view name) {
    return GetSceneByName(name).isLoaded;
}

int SceneManager::sceneCount() {
    return static_cast<int>(World::get().scenes.size());
}

std::vector<Scene> SceneManager::loadedScenes() {
    return World::get().scenes;
}

// ---- Resources ----

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    World::get().templates[path] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) {
    const auto& t = World::get().templates;
    return t.find(path) != t.end();
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    World& w = World::get();
    auto it = w.templates.find(path);
    if (it == w.templates.end()) {
        return nullptr;
    }
    const Resources::TemplateBuilder builder = it->second;
    const auto slash = path.rfind('/');
    std::string leaf(slash == std::string_view::npos ? path : path.substr(slash + 1));
    w.beginBuild();
    GameObject* root = GameObject::Create(std::move(leaf), parent);
    Handle<GameObject> keep(root);
    if (builder) {
        builder(*root);
    }
    w.endBuild();
    return keep.get();
}
