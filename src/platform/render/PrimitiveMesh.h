#pragma once

#include <memory>

#include "platform/render/Mesh.h"

enum class PrimitiveType { Cube, Sphere, Plane, Cylinder, Quad };

// New meshes of the simple shapes, centred on the origin, with normals and texture
// coordinates. The default sizes are the ones content is laid out for: a 1 m cube and quad, a
// sphere 1 m across, a 10 m plane, a cylinder 1 m across and 2 m high.
class PrimitiveMesh {
  public:
    // An axis-aligned cube of edge `size` (1 m): 24 vertices, 4 per face, so faces keep their
    // own normals and texture coordinates.
    static std::shared_ptr<Mesh> Cube(float size = 1.0f);
    // A latitude-longitude sphere of `radius` (0.5 m) with `longitudes` segments round the
    // y axis and `latitudes` from pole to pole (at least 3 and 2).
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int longitudes = 24,
                                        int latitudes = 16);
    // A flat grid on the xz plane facing +y, `size` metres square (10 m) with `segments`
    // cells per side (10, so 11 x 11 vertices), rows along +z, columns along +x.
    static std::shared_ptr<Mesh> Plane(float size = 10.0f, int segments = 10);
    // A capped cylinder along y of `radius` (0.5 m) and `height` (2 m), `segments` round.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f,
                                          int segments = 24);
    // A square of edge `size` (1 m) on the xy plane, facing -z (towards a camera at the
    // origin's -z side looking along +z).
    static std::shared_ptr<Mesh> Quad(float size = 1.0f);
    // A flat ring on the xz plane at height `y` between two radii, facing +y, `segments`
    // round (at least 3).
    static std::shared_ptr<Mesh> FlatRing(float inner, float outer, int segments = 48,
                                          float y = 0.0f);

    static std::shared_ptr<Mesh> Create(PrimitiveType type);
};
