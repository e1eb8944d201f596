/*
 * Holds surface values within their valid ranges and works out the friction and bounce that two
 * touching materials share. The CombinedFriction and CombinedBounciness functions replace a null
 * material with the default, then let Combine choose the mode and do the arithmetic.
 */
#include "platform/physics/PhysicMaterial.h"

#include <algorithm>

PhysicMaterial::PhysicMaterial(std::string name, float dynamicFriction, float staticFriction,
                               float bounciness) {
    // Goes through the setters so that constructor arguments are limited in the same way.
    setName(std::move(name));
    setDynamicFriction(dynamicFriction);
    setStaticFriction(staticFriction);
    setBounciness(bounciness);
}

// Copies field by field, so a value added to the class must be added here too or clones will carry
// its default.
std::shared_ptr<PhysicMaterial> PhysicMaterial::Clone() const {
    auto copy = std::make_shared<PhysicMaterial>(name());
    copy->dynamicFriction_ = dynamicFriction_;
    copy->staticFriction_ = staticFriction_;
    copy->bounciness_ = bounciness_;
    copy->frictionCombine_ = frictionCombine_;
    copy->bounceCombine_ = bounceCombine_;
    return copy;
}

void PhysicMaterial::setDynamicFriction(float v) {
    dynamicFriction_ = std::max(v, 0.0f);
}

void PhysicMaterial::setStaticFriction(float v) {
    staticFriction_ = std::max(v, 0.0f);
}

void PhysicMaterial::setBounciness(float v) {
    bounciness_ = std::clamp(v, 0.0f, 1.0f);
}

float PhysicMaterial::Combine(PhysicMaterialCombine modeA, float a, PhysicMaterialCombine modeB,
                              float b) {
    // Relies on the enum's declaration order, so reordering it changes results. Average with 0.6
    // against Maximum with 0.9 picks Maximum and gives 0.9.
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    // Reached only if the mode is none of the listed values.
    return (a + b) * 0.5f;
}

namespace {
const PhysicMaterial& OrDefault(const PhysicMaterial* m) {
    static const PhysicMaterial fallback;
    return m != nullptr ? *m : fallback;
}
}  // namespace

float PhysicMaterial::CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b) {
    const PhysicMaterial& x = OrDefault(a);
    const PhysicMaterial& y = OrDefault(b);
    return Combine(x.frictionCombine(), x.dynamicFriction(), y.frictionCombine(),
                   y.dynamicFriction());
}

// A bounciness of 0.8 against null, both using Average, gives (0.8 + 0) / 2 = 0.4.
float PhysicMaterial::CombinedBounciness(const PhysicMaterial* a, const PhysicMaterial* b) {
    const PhysicMaterial& x = OrDefault(a);
    const PhysicMaterial& y = OrDefault(b);
    return Combine(x.bounceCombine(), x.bounciness(), y.bounceCombine(), y.bounciness());
}
