#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/physics/PhysicMaterialCombine.h"

// Surface values of a collider: friction and bounce. Shared between colliders through
// std::shared_ptr; a collider that is given its own copy names it "<name> (Instance)" (see
// Collider::material). Changes take effect at the next fixed step, also for contacts that
// already touch. A collider without a material uses the default one (0.6, 0.6, 0, Average).
//
// Friction while sliding is the dynamic value; the static value is kept for callers that read
// it but the solver uses the dynamic one at every speed.
class PhysicMaterial : public Object {
  public:
    static constexpr float kDefaultFriction = 0.6f;

    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) { setName(std::move(name)); }
    PhysicMaterial(std::string name, float dynamicFriction, float staticFriction, float bounciness);

    // A copy of every value (the name included) as a new object.
    std::shared_ptr<PhysicMaterial> Clone() const;

    float dynamicFriction() const { return dynamicFriction_; }
    // Negative values are taken as 0.
    void setDynamicFriction(float v);
    float staticFriction() const { return staticFriction_; }
    void setStaticFriction(float v);
    // 0 (no bounce) to 1 (no energy lost); values outside are clamped.
    float bounciness() const { return bounciness_; }
    void setBounciness(float v);
    PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
    void setFrictionCombine(PhysicMaterialCombine c) { frictionCombine_ = c; }
    PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }
    void setBounceCombine(PhysicMaterialCombine c) { bounceCombine_ = c; }

    // The value two touching surfaces share: the mode that wins (see PhysicMaterialCombine)
    // applied to a and b.
    static float Combine(PhysicMaterialCombine modeA, float a, PhysicMaterialCombine modeB,
                         float b);
    // Combined friction and bounce of two materials; null stands for the default material.
    static float CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b);
    static float CombinedBounciness(const PhysicMaterial* a, const PhysicMaterial* b);

  private:
    float dynamicFriction_ = kDefaultFriction;
    float staticFriction_ = kDefaultFriction;
    float bounciness_ = 0.0f;
    PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
};
