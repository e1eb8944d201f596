#pragma once

// The geometry a collider stands for.
enum class ColliderShape {
    Sphere,
    Box,
    Capsule,
    Mesh,
};
