#pragma once
// Where a ray met a collider.
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Collider;
class Transform;

// Where a ray met a collider.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    // The surface normal at the point, facing the side the ray came from.
    Vector3 normal{0, 0, 0};
    float distance = 0;
    // Empty once the collider's object is destroyed.
    Ref<Collider> collider;
    // Mesh colliders: the hit triangle's uv, interpolated with the barycentric coordinate; (0, 0)
    // for other colliders and for meshes without uv.
    Vector2 textureCoord{0, 0};
    // Weights of the hit triangle's three corners; (1, 0, 0) for colliders without triangles.
    Vector3 barycentricCoordinate{1, 0, 0};
    // Index of the hit triangle in the mesh (triangles()[3 i ...]); -1 for other colliders.
    int triangleIndex = -1;

    Transform* transform() const;
};

} // namespace engine
