#include "courts/GateBallBall.h"

#include <cstdio>
#include <memory>

#include "model/GolfDef.h"
#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

std::string GateBallBall::ObjectName(int slot) {
    if (slot < 0 || slot >= kCount) {
        return {};
    }
    char name[16];
    std::snprintf(name, sizeof(name), "GBall_%02d", slot + 1);
    return name;
}

std::string GateBallBall::TemplatePath(int slot) {
    const std::string name = ObjectName(slot);
    return name.empty() ? name : "GateBall/Ball/" + name;
}

void GateBallBall::Build(GameObject& root, int slot) {
    constexpr float radius = _GolfLib::GolfDef::BALL_RADIUS2;
    root.setName(ObjectName(slot));
    static const std::shared_ptr<Mesh> mesh = PrimitiveMesh::Sphere(radius, 16, 10);
    root.AddComponent<MeshFilter>()->setSharedMesh(mesh);
    const bool red = slot % 2 == 0;  // balls 1, 3, 5, 7, 9
    auto look = std::make_shared<Material>();
    look->setName(red ? "GateBall_Red" : "GateBall_White");
    look->setColor(red ? Color(0.85f, 0.12f, 0.10f) : Color(0.96f, 0.96f, 0.94f));
    root.AddComponent<MeshRenderer>()->setSharedMaterial(look);

    auto* collider = root.AddComponent<SphereCollider>();
    collider->setRadius(radius);
    auto surface = std::make_shared<PhysicMaterial>("GateBall", kFriction, kFriction, kBounciness);
    surface->setFrictionCombine(PhysicMaterialCombine::Minimum);
    collider->setMaterial(surface);

    auto* body = root.AddComponent<Rigidbody>();
    body->setMass(kMass);
    body->setDrag(kDrag);
    body->setAngularDrag(kAngularDrag);
    body->setMaxAngularVelocity(kMaxAngularVelocity);
    body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
}

void GateBallBall::RegisterTemplates() {
    for (int slot = 0; slot < kCount; ++slot) {
        Resources::RegisterTemplate(TemplatePath(slot),
                                    [slot](GameObject& root) { Build(root, slot); });
    }
}
