#include "platform/scene3d/BoxCollider.h"

#include "platform/engine/Transform.h"

#include <cmath>
#include <limits>

namespace engine {

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (glm::length(ray.direction) == 0) return false;
    // In local space the box is axis-aligned; an affine map keeps the ray parameter, so the
    // parameter found there is the world distance along the unit world direction.
    Matrix4x4 toWorld = transform()->localToWorldMatrix();
    Matrix4x4 toLocal = glm::inverse(toWorld);
    Vector3 o = Vector3(toLocal * Vector4(ray.origin, 1.0f));
    Vector3 d = Vector3(toLocal * Vector4(ray.direction, 0.0f));
    Vector3 half = glm::abs(_size) * 0.5f;
    Vector3 lo = _center - half, hi = _center + half;

    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i];
        float t2 = (hi[i] - o[i]) / d[i];
        float entrySign = -1; // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            entrySign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = entrySign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0 || tNear > maxDistance) return false;

    Vector3 localNormal(0, 0, 0);
    localNormal[axis] = sign;
    Vector3 normal = glm::normalize(Vector3(glm::transpose(toLocal) * Vector4(localNormal, 0.0f)));

    hit = {};
    hit.point = ray.GetPoint(tNear);
    hit.normal = normal;
    hit.distance = tNear;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

} // namespace engine
