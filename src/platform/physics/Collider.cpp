/*
 * Registers colliders with the physics world while they are enabled, and manages their material
 * and trigger flag. The world is handed a bare pointer, so both OnDisable and the destructor
 * remove it.
 */
#include "platform/physics/Collider.h"

#include <string>

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"

Collider::~Collider() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RemoveCollider(this);
    }
}

void Collider::setIsTrigger(bool on) {
    if (isTrigger_ != on) {
        isTrigger_ = on;
        // Only a real change advances the revision, so setting the same value again causes no
        // rebuild.
        ShapeChanged();
    }
}

void Collider::setSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

// The copy replaces material_, so sharedMaterial() returns it from then on. Later calls return the
// same object until setSharedMaterial clears the flag.
std::shared_ptr<PhysicMaterial> Collider::material() {
    if (!ownMaterial_) {
        std::shared_ptr<PhysicMaterial> copy =
            material_ != nullptr ? material_->Clone() : std::make_shared<PhysicMaterial>();
        copy->setName(std::string(Material::BaseName(copy->name())) +
                      std::string(Material::kInstanceSuffix));
        material_ = std::move(copy);
        ownMaterial_ = true;
    }
    return material_;
}

void Collider::setMaterial(std::shared_ptr<PhysicMaterial> material) {
    material_ = std::move(material);
    // Null leaves the flag off, so the next material() call makes a default material.
    ownMaterial_ = material_ != nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world != nullptr ? world->AttachedRigidbody(this) : nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RemoveCollider(this);
    }
}
