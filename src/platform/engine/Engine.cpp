/*
 * Runs one frame as a fixed sequence over the shared World: clocks first, then system hooks
 * interleaved with component callbacks, and drawing last. Later stages read the times and frame
 * number written at the start, so those must be set before any hook runs.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace {
// Calls one hook of every system, in registration order, over a copy, since a hook may
// register or remove systems; the copy's storage is kept from frame to frame.
template <class Hook>
void EachSystem(World& w, const Hook& hook) {
    // A system added by a hook is first called in the next pass. One removed by a hook is still
    // called in the current pass, so it must outlive that pass.
    w.systemsPass.assign(w.systems.begin(), w.systems.end());
    for (EngineSystem* s : w.systemsPass) {
        hook(*s);
    }
}
}  // namespace

void Engine::Step(float realDeltaSeconds) {
    World& w = World::get();
    w.inFrame = true;
    Input::BeginFrame();

    const float real = realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
    w.unscaledDeltaTime = real;
    // The cap applies after scaling: 0.5 s at timeScale 2 gives 1 s, then the maximum limits it.
    // The unscaled clocks are not capped.
    w.deltaTime = std::min(real * w.timeScale, Time::maximumDeltaTime);
    w.time += static_cast<double>(w.deltaTime);
    w.unscaledTime += static_cast<double>(real);
    w.realtime += static_cast<double>(real);
    ++w.frameCount;
    w.releaseFreedMemory();

    EachSystem(w, [](EngineSystem& s) { s.BeginFrame(); });
    w.runStarts();
    EachSystem(w, [&w](EngineSystem& s) { s.Simulate(w.deltaTime); });
    EachSystem(w, [](EngineSystem& s) { s.PointerEvents(); });
    w.runCallbacks(World::Callback::Update);
    w.runRoutines();
    Animator::EvaluateAll(w.deltaTime);
    w.runCallbacks(World::Callback::LateUpdate);
    {
        // Taken out first, so an operation requested while these are applied waits for the next
        // frame instead of changing the list being walked.
        auto ops = std::move(w.pendingSceneOps);
        w.pendingSceneOps.clear();
        for (const auto& op : ops) {
            w.applySceneOp(op);
        }
    }
    w.processDestroys();

    EachSystem(w, [](EngineSystem& s) { s.BeginDraw(); });
    w.runCallbacks(World::Callback::OnGUI);
    EachSystem(w, [](EngineSystem& s) { s.EndDraw(); });
    w.inFrame = false;
}

void Engine::Reset() {
    World::get().resetAll();
}

void Engine::AddSystem(EngineSystem* system) {
    auto& v = World::get().systems;
    // Null is ignored, and so is a repeat, which would otherwise run every hook twice a frame.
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
    return World::get().liveComponents;
}

bool Engine::inFrame() {
    return World::get().inFrame;
}
