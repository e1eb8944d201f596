#pragma once

// Small worlds the physics tests build: balls, boxes, a flat mesh floor, and a component that
// records the contact callbacks it receives.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace physics_test {

inline constexpr float kStep = 1.0f / 120.0f;

inline GameObject* Ball(const std::string& name, const Vector3& pos, float radius = 0.035f,
                        float mass = 0.23f, bool continuous = true) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(pos);
    go->AddComponent<SphereCollider>()->setRadius(radius);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->setMass(mass);
    rb->setMaxAngularVelocity(1000.0f);  // free to roll at any speed
    if (continuous) {
        rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    }
    return go;
}

inline GameObject* StaticBox(const std::string& name, const Vector3& center, const Vector3& size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(center);
    go->AddComponent<BoxCollider>()->setSize(size);
    return go;
}

// A square floor of `half` metres half size at height y, facing up, as a mesh collider with
// two sub-meshes: the -x half (sub-mesh 0) and the +x half (sub-mesh 1), drawn with the named
// materials.
inline GameObject* MeshFloor(const std::string& name, float y, float half,
                             const std::string& material0 = "LEFT",
                             const std::string& material1 = "RIGHT") {
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({{-half, y, -half},
                       {-half, y, half},
                       {0, y, half},
                       {0, y, -half},
                       {half, y, half},
                       {half, y, -half}});
    mesh->setSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->SetTriangles({3, 2, 4, 3, 4, 5}, 1);
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>()->setSharedMesh(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto m0 = std::make_shared<Material>();
    m0->setName(material0);
    auto m1 = std::make_shared<Material>();
    m1->setName(material1);
    renderer->setSharedMaterials({m0, m1});
    go->AddComponent<MeshCollider>();
    return go;
}

// Records every contact callback with the other object's name.
class ContactLog : public Component {
  public:
    struct Entry {
        std::string kind;  // "enter", "stay", "exit", "trigger-enter", "trigger-exit"
        std::string other;
        std::string otherTag;
        int contacts = 0;
    };
    std::vector<Entry> entries;

    void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
    void OnCollisionStay(const Collision& c) override { Add("stay", c); }
    void OnCollisionExit(const Collision& c) override { Add("exit", c); }
    void OnTriggerEnter(Collider& other) override {
        entries.push_back({"trigger-enter", other.gameObject()->name(), other.tag(), 0});
    }
    void OnTriggerExit(Collider& other) override {
        entries.push_back({"trigger-exit", other.gameObject()->name(), other.tag(), 0});
    }

    int Count(const std::string& kind, const std::string& other = {}) const {
        int n = 0;
        for (const Entry& e : entries) {
            if (e.kind == kind && (other.empty() || e.other == other)) {
                ++n;
            }
        }
        return n;
    }

  private:
    void Add(const char* kind, const Collision& c) {
        entries.push_back({kind, c.name(), c.tag(), static_cast<int>(c.contacts.size())});
    }
};

}  // namespace physics_test
