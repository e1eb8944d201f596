#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class GameObject;
class Transform;
struct GateBallCourtLayout;

// The flat ground of a gateball court as one mesh in five sub-meshes, one per surface: the
// court (GATEBALL_GREEN), the court line (GATEBALL_LINE1), the outer line 1 m beyond it
// (GATEBALL_LINE2), the strip between the two lines (GATEBALL_OUT1) and everything beyond
// the outer line out to the terrain's edge (GATEBALL_OUT2). Vertices are shared along the
// band edges so that a rolling ball meets no internal edge.
class CourtTerrain {
  public:
    enum SubMesh { kGreen = 0, kLine1 = 1, kLine2 = 2, kOut1 = 3, kOut2 = 4, kCount = 5 };

    // The material names of the sub-meshes, in sub-mesh order.
    static const std::vector<std::string>& MaterialNames();
    static std::shared_ptr<Mesh> BuildMesh(float halfX, float halfZ, float margin);
    // "Terrain" under `parent`: the mesh, its renderer, a mesh collider tagged "LAND" with the
    // court's surface material (friction 0.12, bounce 0.1).
    static GameObject* Create(const GateBallCourtLayout& layout, Transform* parent);
};
