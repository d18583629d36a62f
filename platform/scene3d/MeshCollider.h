#pragma once
// A mesh's triangles as a shape physics raycasts hit.
#include "platform/scene3d/Collider.h"
#include "platform/scene3d/Mesh.h"

#include <memory>

namespace engine {

// The triangles of a mesh, placed by the object's transform. Both faces of every triangle are hit.
class MeshCollider : public Collider {
    SKINSHELF_COMPONENT(MeshCollider)
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<Mesh> mesh) : _sharedMesh(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

} // namespace engine
