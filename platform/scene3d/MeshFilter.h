#pragma once
// Holds the mesh a MeshRenderer draws.
#include "platform/engine/Component.h"
#include "platform/scene3d/Mesh.h"

#include <memory>

namespace engine {

// Holds the mesh that a MeshRenderer on the same object draws.
class MeshFilter : public Component {
    SKINSHELF_COMPONENT(MeshFilter)
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : _sharedMesh(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

} // namespace engine
