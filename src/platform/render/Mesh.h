#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Bounds.h"

// Triangle geometry shared between filters, colliders and the backend through
// std::shared_ptr. Vertices carry optional normals, texture coordinates and colours (each list
// is empty or holds one entry per vertex); the triangles are split into sub-meshes, one per
// material slot of the renderer, each a list of vertex indices, three per triangle. Front faces
// wind clockwise seen from the front (left-handed), so Cross(b - a, c - a) points out.
// A new mesh has one empty sub-mesh.
class Mesh {
  public:
    Mesh() = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Replaces the vertex list and refits the bounds. Refused (false, mesh unchanged) when a
    // sub-mesh uses an index the new list does not have. Normals, texture coordinates and
    // colours are kept when the count is unchanged and dropped otherwise.
    bool setVertices(std::vector<Vector3> vertices);

    const std::vector<Vector3>& normals() const { return normals_; }
    // Each of these accepts an empty list or one entry per vertex (false otherwise).
    bool setNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    bool setUv(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    bool setColors(std::vector<Color> colors);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Grows with empty sub-meshes or drops the last ones; negative counts are ignored.
    void setSubMeshCount(int count);
    // Index list of one sub-mesh; empty for a bad sub-mesh number.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Sets one sub-mesh's list and refits the bounds. Refused (false, mesh unchanged) for a
    // sub-mesh number outside 0..subMeshCount-1, a length that is not a multiple of 3 or an
    // index outside the vertex list.
    bool SetTriangles(std::vector<int> indices, int subMesh);
    // Every sub-mesh's list, in sub-mesh order.
    std::vector<int> triangles() const;
    // Makes the mesh a single sub-mesh holding `indices` (refused like SetTriangles).
    bool setTriangles(std::vector<int> indices);
    int triangleCount() const;

    // Vertex normals from the triangles of every sub-mesh: each vertex gets the normalised sum
    // of the area-weighted normals of the triangles that use it (zero for unused vertices).
    void RecalculateNormals();
    // Box around every vertex (zero size at the origin for an empty mesh).
    void RecalculateBounds();
    Bounds bounds() const { return bounds_; }

    // Empties vertices, attributes and triangles (one empty sub-mesh remains); keeps the name.
    void Clear();

    // Grows whenever the geometry changes, so a backend or a collider can tell it must
    // rebuild its copy.
    std::uint64_t revision() const { return revision_; }

  private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_ = std::vector<std::vector<int>>(1);
    Bounds bounds_;
    std::uint64_t revision_ = 0;
};
