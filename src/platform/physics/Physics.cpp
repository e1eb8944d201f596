/*
 * Static front to the single PhysicsWorld: settings, ray queries and stepping are all passed on,
 * and no state is kept here. Both Raycast forms are built on RaycastAll, so they follow the same
 * hit rules as the full query.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::setGravity(const Vector3& g) {
    PhysicsWorld::Get().setGravity(g);
}

float Physics::bounceThreshold() {
    return PhysicsWorld::Get().bounceThreshold();
}

void Physics::setBounceThreshold(float metresPerSecond) {
    PhysicsWorld::Get().setBounceThreshold(metresPerSecond);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers();
}

void Physics::setQueriesHitTriggers(bool on) {
    PhysicsWorld::Get().setQueriesHitTriggers(on);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance);
}

// Takes the first entry of the list, so it depends on the order in which the world returns hits.
// On a miss `hit` keeps its previous contents, so check the result before reading it.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance) {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance);
    if (hits.empty()) {
        return false;
    }
    hit = std::move(hits.front());
    return true;
}

// Collects the full hit list just to test whether it is empty, so it costs as much as RaycastAll.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
    return !RaycastAll(origin, direction, maxDistance).empty();
}

void Physics::Simulate(int fixedSteps) {
    PhysicsWorld::Get().StepFixed(fixedSteps);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}
