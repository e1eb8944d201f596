/*
 * Keeps the component registered with the physics world while enabled; the destructor also removes
 * it, so that no pointer to a destroyed component stays behind.
 */
#include "platform/physics/ConstantForce.h"

#include "platform/physics/PhysicsWorld.h"

ConstantForce::~ConstantForce() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RemoveConstantForce(this);
    }
}

void ConstantForce::OnEnable() {
    PhysicsWorld::Get().AddConstantForce(this);
}

void ConstantForce::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RemoveConstantForce(this);
    }
}
