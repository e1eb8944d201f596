/*
 * Checks which components the registry offers for drawing and in what order. For each component
 * kind a set of objects is built that covers the ways of being hidden, and after one engine step
 * the lists must hold just the visible ones in creation order. Enabling, activating and resetting
 * are then expected to show in the next query, and cameras have an additional ordering by depth.
 */
#include "platform/render/RenderRegistry.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace {

class RenderRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
};

// One object per way of being left out, plus the ones that count, for each component kind.
template <class T>
struct Set {
    T* shown = nullptr;
    T* onInactive = nullptr;
    T* disabled = nullptr;
    T* underInactiveParent = nullptr;
    T* destroyed = nullptr;
    T* shownLast = nullptr;

    // Hidden objects are created between the two visible ones, so that a wrong filter or a wrong
    // order changes the list. The names only tell the objects apart.
    void Build(const char* kind) {
        const std::string k = kind;
        shown = GameObject::Create(k + "Shown")->AddComponent<T>();
        onInactive = GameObject::Create(k + "Inactive")->AddComponent<T>();
        onInactive->gameObject()->SetActive(false);
        disabled = GameObject::Create(k + "Disabled")->AddComponent<T>();
        disabled->setEnabled(false);
        GameObject* parent = GameObject::Create(k + "Parent");
        underInactiveParent =
            GameObject::Create(k + "Child", parent->transform())->AddComponent<T>();
        // The child stays active itself and its component enabled; only the parent is switched
        // off. The registry must therefore look at the state of the whole hierarchy.
        parent->SetActive(false);
        destroyed = GameObject::Create(k + "Destroyed")->AddComponent<T>();
        // Destruction is deferred, so the object goes away during the next Engine::Step and not in
        // this call.
        Object::Destroy(destroyed->gameObject());
        shownLast = GameObject::Create(k + "ShownLast")->AddComponent<T>();
    }
    // Of the six components only these two qualify, the first and the last created.
    std::vector<T*> Expected() const { return {shown, shownLast}; }
};

TEST_F(RenderRegistryTest, ListsOnlyEnabledComponentsOfActiveObjectsInCreationOrder) {
    Set<Camera> cameras;
    Set<Light> lights;
    Set<MeshRenderer> meshes;
    Set<LineRenderer> lines;
    Set<TrailRenderer> trails;
    cameras.Build("Camera");
    lights.Build("Light");
    meshes.Build("Mesh");
    lines.Build("Line");
    trails.Build("Trail");
    Engine::Step(1.0f / 60.0f);  // the destroys take effect

    EXPECT_EQ(RenderRegistry::Cameras(), cameras.Expected());
    EXPECT_EQ(RenderRegistry::Lights(), lights.Expected());
    EXPECT_EQ(RenderRegistry::MeshRenderers(), meshes.Expected());
    EXPECT_EQ(RenderRegistry::LineRenderers(), lines.Expected());
    EXPECT_EQ(RenderRegistry::TrailRenderers(), trails.Expected());
    // The combined list holds meshes, lines and trails but no cameras or lights. The sets were
    // built in that same order, so grouping by kind and plain creation order give the same result
    // here.
    EXPECT_EQ(RenderRegistry::Renderers(),
              (std::vector<Renderer*>{meshes.shown, meshes.shownLast, lines.shown, lines.shownLast,
                                      trails.shown, trails.shownLast}));

    // Switched back on, a component takes its creation place again.
    meshes.disabled->setEnabled(true);
    // Activating the object is done after enabling the other component, yet onInactive comes first
    // in the list, because it was created first. The order of switching on has no influence.
    meshes.onInactive->gameObject()->SetActive(true);
    EXPECT_EQ(RenderRegistry::MeshRenderers(),
              (std::vector<MeshRenderer*>{meshes.shown, meshes.onInactive, meshes.disabled,
                                          meshes.shownLast}));
    // A reset drops the objects together with their registrations, without another step.
    Engine::Reset();
    EXPECT_TRUE(RenderRegistry::Renderers().empty());
    EXPECT_TRUE(RenderRegistry::Cameras().empty());
}

TEST_F(RenderRegistryTest, CamerasByDepthKeepCreationOrderForEqualDepths) {
    auto make = [](const char* name, float depth) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->setDepth(depth);
        return c;
    };
    Camera* ui = make("UI", 5.0f);
    Camera* world = make("World", -1.0f);
    Camera* overlayA = make("OverlayA", 5.0f);
    Camera* sky = make("Sky", -3.0f);
    // Depths ascend from -3 over -1 to 5. UI and OverlayA tie at 5, and UI was created first, so
    // it stays in front of OverlayA; an unstable sort could swap them.
    EXPECT_EQ(RenderRegistry::CamerasByDepth(), (std::vector<Camera*>{sky, world, ui, overlayA}));
}

}  // namespace
