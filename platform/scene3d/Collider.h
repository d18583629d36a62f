#pragma once
// The base of the shapes physics raycasts meet.
#include "platform/engine/Component.h"
#include "platform/scene3d/Ray.h"
#include "platform/scene3d/RaycastHit.h"

namespace engine {

// The base of the shapes that physics raycasts meet. Only enabled colliders on active objects
// take part.
class Collider : public Component {
public:
    // Casts against this collider alone, whether or not it is enabled; true and `hit` filled when
    // the ray meets it no farther than `maxDistance` from its origin.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
};

} // namespace engine
