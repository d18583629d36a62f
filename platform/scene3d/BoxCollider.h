#pragma once
// A box shape that physics raycasts hit.
#include "platform/scene3d/Collider.h"

namespace engine {

// A box in the object's local space (centre and size), placed by the object's transform. A ray
// that starts inside the box does not hit it.
class BoxCollider : public Collider {
    SKINSHELF_COMPONENT(BoxCollider)
public:
    BoxCollider() = default;
    BoxCollider(const Vector3& center, const Vector3& size) : _center(center), _size(size) {}

    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    Vector3 size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
};

} // namespace engine
