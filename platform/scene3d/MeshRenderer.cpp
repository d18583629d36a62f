/*
 * Finds the mesh through the object's MeshFilter on each call and derives a world box from the
 * mesh's local one. Under rotation the box can be looser than one fitted to the vertices.
 */
#include "platform/scene3d/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/scene3d/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (!m || m->vertexCount() == 0) return {transform()->position(), {0, 0, 0}};
    Matrix4x4 toWorld = transform()->localToWorldMatrix();
    Vector3 lo = m->bounds().min(), hi = m->bounds().max();
    Vector3 wlo(0), whi(0);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose x, y and z: i = 5 is (hi.x, lo.y, hi.z).
        Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        Vector3 w = Vector3(toWorld * Vector4(corner, 1.0f));
        wlo = i == 0 ? w : glm::min(wlo, w);
        whi = i == 0 ? w : glm::max(whi, w);
    }
    return Bounds::FromMinMax(wlo, whi);
}

} // namespace engine
