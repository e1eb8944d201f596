#pragma once

#include "holes/HoleLayout.h"

class GameObject;

// Builds a hole scene from its layout into the current scene: "21_TERRAIN" with the terrain
// mesh, the cup and its bottom disc, ponds and the lake; the trees, the markers every reader
// of the hole loader looks for, the light, the scene's own camera with its sky, and the two
// map pictures, registered as textures under "Hole/<scene>/GreenMap" and ".../MiniMap".
// The practice greens and the range add their rings, logo, boats, boards and signboard.
namespace HoleScene {

// Answers "21_TERRAIN".
GameObject* Build(const HoleLayout& layout);

}  // namespace HoleScene
