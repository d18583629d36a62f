/*
 * Finds the nearest triangle a ray meets by testing them all in world space. Raycast moves the
 * vertices by the object's transform, keeps the closest result of IntersectTriangle, and fills in
 * the hit only after the loop, so a miss leaves the caller's hit untouched. The cost of a call
 * grows with the mesh's vertices and triangles, as nothing is cached between calls.
 */
#include "platform/scene3d/MeshCollider.h"

#include "platform/engine/Transform.h"

#include <cmath>

namespace engine {

namespace {

// Möller–Trumbore: the distance t along the ray and the weights (u, v) of corners b and c.
bool IntersectTriangle(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c, float& t,
                       float& u, float& v) {
    constexpr float epsilon = 1e-9f;
    Vector3 e1 = b - a, e2 = c - a;
    Vector3 p = glm::cross(ray.direction, e2);
    float det = glm::dot(e1, p);
    // Taking the absolute value lets a ray hit from either side; a signed test would cull one
    // face.
    if (std::abs(det) < epsilon) return false; // parallel to the triangle's plane, or degenerate
    float inv = 1.0f / det;
    Vector3 s = ray.origin - a;
    u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    Vector3 q = glm::cross(s, e1);
    v = glm::dot(ray.direction, q) * inv;
    if (v < 0 || u + v > 1) return false;
    t = glm::dot(e2, q) * inv;
    // A negative t lies behind the origin. t is a distance only because the ray's direction has
    // unit length.
    return t >= 0;
}

} // namespace

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!_sharedMesh || glm::length(ray.direction) == 0) return false;
    const Mesh& mesh = *_sharedMesh;
    const auto& tris = mesh.triangles();
    if (tris.empty()) return false;

    // Work in world space so distances stay true under any scale of the object.
    Matrix4x4 toWorld = transform()->localToWorldMatrix();
    std::vector<Vector3> world;
    world.reserve(mesh.vertices().size());
    for (const auto& v : mesh.vertices())
        world.push_back(Vector3(toWorld * Vector4(v, 1.0f)));

    int best = -1;
    float bestT = maxDistance, bestU = 0, bestV = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        float t, u, v;
        if (!IntersectTriangle(ray, world[tris[i]], world[tris[i + 1]], world[tris[i + 2]], t, u, v))
            continue;
        // A hit at exactly maxDistance counts while nothing has been found; after that, a tie
        // keeps the earlier triangle.
        if (t > bestT || (best >= 0 && t == bestT)) continue;
        best = static_cast<int>(i / 3);
        bestT = t;
        bestU = u;
        bestV = v;
    }
    if (best < 0) return false;

    int ia = tris[best * 3], ib = tris[best * 3 + 1], ic = tris[best * 3 + 2];
    // u and v belong to the second and third corners, so the first gets the rest: u = 0.2, v = 0.3
    // gives (0.5, 0.2, 0.3).
    Vector3 bary(1 - bestU - bestV, bestU, bestV);
    Vector3 normal = glm::normalize(glm::cross(world[ib] - world[ia], world[ic] - world[ia]));
    // Both faces can be hit, so the winding alone doesn't tell which side the ray came from.
    if (glm::dot(normal, ray.direction) > 0) normal = -normal;

    hit = {};
    hit.point = ray.GetPoint(bestT);
    hit.normal = normal;
    hit.distance = bestT;
    hit.collider = const_cast<MeshCollider*>(this);
    hit.barycentricCoordinate = bary;
    hit.triangleIndex = best;
    const auto& uv = mesh.uv();
    if (uv.size() == mesh.vertices().size())
        hit.textureCoord = uv[ia] * bary.x + uv[ib] * bary.y + uv[ic] * bary.z;
    return true;
}

} // namespace engine
