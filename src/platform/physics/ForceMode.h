#pragma once

// How Rigidbody::AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,          // N (N m for torque), spread over the next fixed step; uses the mass
                    // (the inertia tensor for torque)
    Acceleration,   // m/s^2 (rad/s^2), over the next fixed step; ignores the mass and inertia
    Impulse,        // N s (N m s), at once; uses the mass (the inertia tensor for torque)
    VelocityChange  // m/s (rad/s), at once; ignores the mass and inertia
};
