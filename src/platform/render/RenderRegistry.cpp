/*
 * Answers which render components are live from a single list of weak handles. Track appends to
 * that list, and each query goes through Live, which compacts it and then filters by type and
 * active state. The raw pointers handed out are gathered afresh on every call.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"

namespace {

struct Tracked {
    std::vector<Handle<Component>> components;  // creation order, dead ones until compacted
    std::size_t compactAt = 64;                 // size at which Track drops dead entries
};

Tracked& tracked() {
    static Tracked t;
    return t;
}

void Compact() {
    Tracked& t = tracked();
    std::erase_if(t.components, [](const Handle<Component>& h) { return !h.exists(); });
    // Doubling the survivors keeps compaction rare as the list grows: 100 left put the next one at
    // 200, while 20 left fall back to the floor of 64.
    t.compactAt = std::max<std::size_t>(64, t.components.size() * 2);
}

template <class T>
std::vector<T*> Live() {
    Compact();
    std::vector<T*> out;
    for (const auto& h : tracked().components) {
        // The cast also matches derived types, so asking for Renderer returns mesh renderers and
        // particle systems too. The type is tested here because Track can run inside a base
        // constructor, before the object has its final type.
        if (auto* c = dynamic_cast<T*>(h.get()); c != nullptr && c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::vector<Camera*> RenderRegistry::Cameras() {
    return Live<Camera>();
}

std::vector<Camera*> RenderRegistry::CamerasByDepth() {
    std::vector<Camera*> cams = Live<Camera>();
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cams;
}

std::vector<Light*> RenderRegistry::Lights() {
    return Live<Light>();
}
std::vector<Renderer*> RenderRegistry::Renderers() {
    return Live<Renderer>();
}
std::vector<MeshRenderer*> RenderRegistry::MeshRenderers() {
    return Live<MeshRenderer>();
}
std::vector<LineRenderer*> RenderRegistry::LineRenderers() {
    return Live<LineRenderer>();
}
std::vector<TrailRenderer*> RenderRegistry::TrailRenderers() {
    return Live<TrailRenderer>();
}
std::vector<ParticleSystem*> RenderRegistry::ParticleSystems() {
    return Live<ParticleSystem>();
}

void RenderRegistry::Track(Component& component) {
    Tracked& t = tracked();
    // Bounds the dead handles when components come and go without a query running in between.
    if (t.components.size() >= t.compactAt) {
        Compact();
    }
    t.components.emplace_back(&component);
}
