/*
 * Keeps one set of GL buffers per mesh, found by the mesh's address. Get() uploads a mesh it has
 * not seen and uploads again when the revision differs from the stored one; otherwise it returns
 * what is there. Entries hold the mesh weakly, so the cache does not keep it alive, and Sweep()
 * frees the buffers of meshes that are gone. These calls and the destructor need a current GL
 * context.
 */
#include "platform/render/gl/MeshCache.h"

#include "platform/scene3d/Mesh.h"

#include <epoxy/gl.h>
#include <vector>

namespace render::gl {

MeshCache::~MeshCache() {
    for (auto& [key, entry] : _entries)
        Release(entry.buffers);
}

void MeshCache::Release(Buffers& b) {
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.ebo) glDeleteBuffers(1, &b.ebo);
    b = Buffers{};
}

void MeshCache::Upload(Entry& entry, const engine::Mesh& mesh) {
    Buffers& b = entry.buffers;
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ebo);
    }
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    // Normals or coordinates that don't match the vertex count are replaced by zeros, which keeps
    // the layout at 8 floats; the mesh shader leaves a zero normal unshaded.
    bool hasNormals = normals.size() == positions.size();
    bool hasUv = uv.size() == positions.size();
    std::vector<float> data;
    data.reserve(positions.size() * 8);
    for (size_t i = 0; i < positions.size(); ++i) {
        data.insert(data.end(), {positions[i].x, positions[i].y, positions[i].z});
        if (hasNormals)
            data.insert(data.end(), {normals[i].x, normals[i].y, normals[i].z});
        else
            data.insert(data.end(), {0.0f, 0.0f, 0.0f});
        if (hasUv)
            data.insert(data.end(), {uv[i].x, uv[i].y});
        else
            data.insert(data.end(), {0.0f, 0.0f});
    }
    std::vector<unsigned> indices(mesh.triangles().begin(), mesh.triangles().end());

    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // This binding is recorded in the vertex array, so it must follow glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_STATIC_DRAW);
    // 32 bytes a vertex: position at 0, normal at 12, texture coordinate at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);

    b.indexCount = static_cast<int>(indices.size());
    b.hasNormals = hasNormals;
    entry.revision = mesh.revision();
    ++_uploads;
}

const MeshCache::Buffers& MeshCache::Get(const std::shared_ptr<engine::Mesh>& mesh) {
    auto [it, added] = _entries.try_emplace(mesh.get());
    Entry& entry = it->second;
    // A new mesh can get the address of a dead one. The weak pointer then no longer matches, and
    // the old buffers must not be drawn for it.
    if (!added && entry.mesh.lock() != mesh) {
        Release(entry.buffers);
        entry = Entry{};
        added = true;
    }
    if (added) {
        entry.mesh = mesh;
        Upload(entry, *mesh);
    } else if (entry.revision != mesh->revision()) {
        Upload(entry, *mesh);
    }
    return entry.buffers;
}

void MeshCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second.buffers);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace render::gl
