#pragma once
// GPU vertex arrays of meshes, uploaded again when a mesh changes.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Mesh;
}

namespace render::gl {

// Vertex arrays of meshes: position, normal and texture coordinate per vertex, and the
// triangles. A mesh is uploaded again when its revision changes.
class MeshCache {
public:
    struct Buffers {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
        int indexCount = 0;
        bool hasNormals = false;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const Buffers& Get(const std::shared_ptr<engine::Mesh>& mesh);
    long long Uploads() const { return _uploads; }
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<engine::Mesh> mesh;
        Buffers buffers;
        uint64_t revision = 0;
    };
    void Upload(Entry& entry, const engine::Mesh& mesh);
    static void Release(Buffers& buffers);

    std::unordered_map<const engine::Mesh*, Entry> _entries;
    long long _uploads = 0;
};

} // namespace render::gl
