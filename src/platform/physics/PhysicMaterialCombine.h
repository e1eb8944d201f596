#pragma once

// How the friction or bounciness of two touching colliders is combined. When the two
// materials ask for different modes, the later mode in this list wins.
enum class PhysicMaterialCombine {
    Average,
    Minimum,
    Multiply,
    Maximum,
};
