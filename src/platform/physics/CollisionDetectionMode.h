#pragma once

// How a rigid body finds its contacts. Discrete tests the body where each fixed step leaves
// it; with a continuous mode a fast body has the step split into sub-steps in which it moves
// at most half its smallest half size, so a small fast body (a ball at 11 m/s, a golf ball at
// 70 m/s) cannot pass through a thin or small collider in between. The three continuous modes
// behave alike here.
enum class CollisionDetectionMode {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative,
};
