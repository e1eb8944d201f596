/*
 * Holds the vertex and index lists of a mesh and keeps them consistent. Setters check their input
 * before changing anything, so stored indices always name existing vertices and the other methods
 * can index without checks. Vertices therefore go in before the triangles that use them. Changes
 * to geometry raise the revision, which tells holders of a copy to rebuild it.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cstddef>

namespace {

// Every index names a vertex of a list of `vertexCount`.
bool IndicesFit(const std::vector<int>& indices, std::size_t vertexCount) {
    // The sign is tested first, as a negative index would turn into a huge value in the cast.
    return std::all_of(indices.begin(), indices.end(), [vertexCount](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < vertexCount;
    });
}

}  // namespace

bool Mesh::setVertices(std::vector<Vector3> vertices) {
    for (const auto& sub : subMeshes_) {
        // To shrink below an index in use, first drop the triangles or call Clear.
        if (!IndicesFit(sub, vertices.size())) {
            return false;
        }
    }
    // Attributes of another length would no longer pair up with the vertices.
    if (vertices.size() != vertices_.size()) {
        normals_.clear();
        uv_.clear();
        colors_.clear();
    }
    vertices_ = std::move(vertices);
    RecalculateBounds();
    ++revision_;
    return true;
}

bool Mesh::setNormals(std::vector<Vector3> normals) {
    if (!normals.empty() && normals.size() != vertices_.size()) {
        return false;
    }
    normals_ = std::move(normals);
    ++revision_;
    return true;
}

bool Mesh::setUv(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        return false;
    }
    uv_ = std::move(uv);
    ++revision_;
    return true;
}

bool Mesh::setColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != vertices_.size()) {
        return false;
    }
    colors_ = std::move(colors);
    ++revision_;
    return true;
}

void Mesh::setSubMeshCount(int count) {
    if (count < 0) {
        return;
    }
    // Bounds need no refit here, as they cover all vertices whether or not a triangle uses them.
    subMeshes_.resize(static_cast<std::size_t>(count));
    ++revision_;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // A shared empty list gives the returned reference something lasting to point at.
    static const std::vector<int> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        return kNone;
    }
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    // An empty list passes, which is how a single sub-mesh is emptied.
    if (subMesh < 0 || subMesh >= subMeshCount() || indices.size() % 3 != 0 ||
        !IndicesFit(indices, vertices_.size())) {
        return false;
    }
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    RecalculateBounds();
    ++revision_;
    return true;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& sub : subMeshes_) {
        all.insert(all.end(), sub.begin(), sub.end());
    }
    return all;
}

bool Mesh::setTriangles(std::vector<int> indices) {
    if (indices.size() % 3 != 0 || !IndicesFit(indices, vertices_.size())) {
        return false;
    }
    // Drops any further sub-meshes, so the count goes back to 1.
    subMeshes_.assign(1, std::move(indices));
    RecalculateBounds();
    ++revision_;
    return true;
}

int Mesh::triangleCount() const {
    std::size_t n = 0;
    for (const auto& sub : subMeshes_) {
        n += sub.size() / 3;
    }
    return static_cast<int>(n);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sum(vertices_.size(), Vector3::zero());
    for (const auto& sub : subMeshes_) {
        // Corners (0, 0, 0), (0, 1, 0) and (1, 0, 0) give (0, 0, -1), facing a viewer on the
        // negative z side.
        for (std::size_t t = 0; t + 2 < sub.size(); t += 3) {
            const auto a = static_cast<std::size_t>(sub[t]);
            const auto b = static_cast<std::size_t>(sub[t + 1]);
            const auto c = static_cast<std::size_t>(sub[t + 2]);
            // The cross product's length is twice the area: larger faces weigh more.
            const Vector3 n =
                Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sum[a] += n;
            sum[b] += n;
            sum[c] += n;
        }
    }
    for (auto& n : sum) {
        n = n.normalized();
    }
    normals_ = std::move(sum);
    ++revision_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices_.front();
    Vector3 hi = vertices_.front();
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // Keeps sub-mesh 0 valid, so SetTriangles can refill it without setSubMeshCount.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    // Counts on rather than restarting at 0, so an emptied mesh is not mistaken for an earlier
    // state.
    ++revision_;
}
