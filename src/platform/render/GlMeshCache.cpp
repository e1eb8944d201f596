/*
 * Uploads meshes to OpenGL buffers on first use and hands the same buffers back until the mesh
 * changes or goes away. Get looks the mesh up by address, compares owner and revision with the
 * entry, and calls Fill to upload when they differ. Entries hold only a weak pointer, so the cache
 * keeps no mesh alive; Sweep frees the buffers whose mesh is gone. Deletion happens in Free, which
 * needs the context current, also when the destructor runs.
 */
#include "platform/render/GlMeshCache.h"

#include <epoxy/gl.h>

#include "platform/core/Color32.h"
#include "platform/render/GlVertex.h"

namespace {

// Area-weighted vertex normals from every sub-mesh's triangles.
std::vector<Vector3> NormalsOf(const Mesh& mesh) {
    std::vector<Vector3> normals(mesh.vertices().size(), Vector3::zero());
    const auto& v = mesh.vertices();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int>& tri = mesh.GetTriangles(s);
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
            const auto a = static_cast<std::size_t>(tri[i]);
            const auto b = static_cast<std::size_t>(tri[i + 1]);
            const auto c = static_cast<std::size_t>(tri[i + 2]);
            // The cross product is as long as twice the triangle's area, so adding it unnormalised
            // weights large faces more: legs of 2 and 3 at a right angle add a length of 6.
            const Vector3 n = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (Vector3& n : normals) {
        n = n.normalized();
    }
    return normals;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    Clear();
}

void GlMeshCache::Free(Buffers& b) {
    if (b.vao != 0) {
        glDeleteVertexArrays(1, &b.vao);
    }
    if (b.vbo != 0) {
        glDeleteBuffers(1, &b.vbo);
    }
    if (b.ebo != 0) {
        glDeleteBuffers(1, &b.ebo);
    }
    // Zero ids mark the buffers as gone, so a second Free deletes nothing.
    b = Buffers{};
}

void GlMeshCache::Fill(const Mesh& mesh, Buffers& b) {
    const auto& positions = mesh.vertices();
    const std::vector<Vector3> computed =
        mesh.normals().empty() ? NormalsOf(mesh) : std::vector<Vector3>{};
    const auto& normals = mesh.normals().empty() ? computed : mesh.normals();
    std::vector<GlVertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        GlVertex& out = vertices[i];
        out.px = positions[i].x;
        out.py = positions[i].y;
        out.pz = positions[i].z;
        // Normals, and uv and colours when present, must have an entry for each vertex, as they
        // are read with the vertex index.
        out.nx = normals[i].x;
        out.ny = normals[i].y;
        out.nz = normals[i].z;
        if (!mesh.uv().empty()) {
            out.u = mesh.uv()[i].x;
            out.v = mesh.uv()[i].y;
        }
        if (!mesh.colors().empty()) {
            const Color32 c(mesh.colors()[i]);
            out.r = c.r;
            out.g = c.g;
            out.b = c.b;
            out.a = c.a;
        }
    }
    std::vector<std::uint32_t> indices;
    b.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int>& tri = mesh.GetTriangles(s);
        // The start is noted before the indices are appended: sub-meshes of 6 and 3 indices become
        // {0, 6} and {6, 3}.
        b.subMeshes.push_back(
            {static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(tri.size())});
        for (int index : tri) {
            indices.push_back(static_cast<std::uint32_t>(index));
        }
    }
    if (b.vao == 0) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ebo);
    }
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // Bound while the vertex array is, because that array records the element buffer and drawing
    // later binds only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    GlVertex::DescribeAttributes();
    glBindVertexArray(0);
}

const GlMeshCache::Buffers* GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (mesh == nullptr || mesh->vertexCount() == 0) {
        return nullptr;
    }
    auto it = entries_.find(mesh.get());
    // A new mesh can be allocated at the address of a destroyed one; the old owner then no longer
    // locks to it, and its buffers must not be reused.
    if (it != entries_.end() && it->second.owner.lock() != mesh) {
        Free(it->second.buffers);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        Entry entry;
        entry.owner = mesh;
        entry.revision = mesh->revision();
        Fill(*mesh, entry.buffers);
        it = entries_.emplace(mesh.get(), std::move(entry)).first;
    } else if (it->second.revision != mesh->revision()) {
        it->second.revision = mesh->revision();
        Fill(*mesh, it->second.buffers);
    }
    return &it->second.buffers;
}

void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second.buffers);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Clear() {
    for (auto& kv : entries_) {
        Free(kv.second.buffers);
    }
    entries_.clear();
}
