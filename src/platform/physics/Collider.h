#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicMaterial.h"

class Rigidbody;

// Base of the shapes that take part in physics. A collider on an object (or under an object)
// with a Rigidbody moves with that body; one without is static and follows its Transform when
// code moves it. Triggers do not push back: they report OnTriggerEnter and OnTriggerExit
// instead of collisions. A collider leaves the simulation while disabled or inactive.
//
// Shape values are in the object's local units and are scaled by the Transform's lossy scale.
class Collider : public Component {
  public:
    ~Collider() override;

    virtual ColliderShape shapeType() const = 0;
    bool isMeshCollider() const { return shapeType() == ColliderShape::Mesh; }

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);

    // The material as given (possibly shared); null stands for the default material.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    // This collider's own copy of its material, made on first use and named
    // "<name> (Instance)" (a default material when it had none), so that changing it leaves
    // other colliders alone.
    std::shared_ptr<PhysicMaterial> material();
    // Puts `material` in as this collider's own (no copy is made later).
    void setMaterial(std::shared_ptr<PhysicMaterial> material);

    // The rigid body this collider moves with (on its object or a parent), or null.
    Rigidbody* attachedRigidbody() const;

    // Grows whenever a shape value changes, so the simulation rebuilds the shape.
    std::uint64_t shapeRevision() const { return shapeRevision_; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void ShapeChanged() { ++shapeRevision_; }

  private:
    std::shared_ptr<PhysicMaterial> material_;
    bool ownMaterial_ = false;
    bool isTrigger_ = false;
    std::uint64_t shapeRevision_ = 0;
};
