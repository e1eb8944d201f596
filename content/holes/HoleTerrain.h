#pragma once

#include <memory>
#include <vector>

#include "holes/HoleLayout.h"
#include "platform/core/Color.h"

class Material;
class Mesh;

// The meshes of a hole scene: the terrain grid (coarse cells, 1 m cells over the green), one
// sub-mesh per HoleSurface with every triangle in the sub-mesh of the surface at its centre;
// the flat water surfaces; the cup's bottom disc. Materials are named as the golf surface
// table names them.
namespace HoleTerrain {

std::shared_ptr<Mesh> BuildMesh(const HoleLayout& layout);
// A flat ellipse at `y`, its front face up, in one sub-mesh.
std::shared_ptr<Mesh> EllipseMesh(const HoleEllipse& e, float y, int segments = 48);
Color SurfaceColor(HoleSurface s);
// One material per surface, in sub-mesh order.
std::vector<std::shared_ptr<Material>> Materials();
std::shared_ptr<Material> Named(const char* name, const Color& color);

}  // namespace HoleTerrain
