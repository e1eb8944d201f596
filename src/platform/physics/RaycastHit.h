#pragma once

#include <string>

#include "platform/core/Vector3.h"

class Collider;
class Rigidbody;
class Transform;

// One collider a ray met. Pointers stay valid until the end of the frame.
struct RaycastHit {
    Vector3 point = Vector3::zero();  // world, m
    Vector3 normal = Vector3::up();   // unit surface normal at the point
    float distance = 0.0f;            // m from the ray's origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, or null
    Transform* transform = nullptr;  // the collider's transform
    std::string name;                // the collider's object's name
    std::string tag;                 // and tag
    bool isMeshCollider = false;
    // Mesh colliders only: the triangle hit (index into the mesh's triangle list taken over
    // every sub-mesh in order, three entries per triangle), the sub-mesh holding it, and the
    // name of the material the object's renderer draws that sub-mesh with (empty without a
    // renderer or a material in that slot). -1 and empty for the other colliders.
    int triangleIndex = -1;
    int subMeshIndex = -1;
    std::string materialName;
};
