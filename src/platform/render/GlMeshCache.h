#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"

// The OpenGL copies of meshes: one vertex array per mesh, rebuilt when the mesh's revision
// moves. A mesh without normals gets them computed from its triangles, one without colours is
// white. Needs a current context.
class GlMeshCache {
  public:
    struct SubMesh {
        std::uint32_t firstIndex = 0;  // into the mesh's index buffer
        std::uint32_t indexCount = 0;
    };
    struct Buffers {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
        std::vector<SubMesh> subMeshes;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The buffers of the mesh, null for a null or empty mesh.
    const Buffers* Get(const std::shared_ptr<Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void Sweep();
    void Clear();

  private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        std::uint64_t revision = 0;
        Buffers buffers;
    };
    static void Free(Buffers& b);
    static void Fill(const Mesh& mesh, Buffers& b);

    std::unordered_map<const Mesh*, Entry> entries_;
};
