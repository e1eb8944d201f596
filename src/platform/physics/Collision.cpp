/*
 * Answers the other object's name and tag for a collision.
 */
#include "platform/physics/Collision.h"

#include "platform/engine/GameObject.h"

namespace {
// Outlives the calls, so the accessors can return a reference even without an object.
const std::string kNone;
}

const std::string& Collision::name() const {
    return gameObject != nullptr ? gameObject->name() : kNone;
}

const std::string& Collision::tag() const {
    return gameObject != nullptr ? gameObject->tag() : kNone;
}
