#pragma once
// Raycasts against the colliders of the loaded scenes.
#include "platform/scene3d/Ray.h"
#include "platform/scene3d/RaycastHit.h"

#include <limits>
#include <vector>

namespace engine {

// Raycasts against every enabled collider on an active object of the loaded scenes.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit no farther than maxDistance; on a tie the collider created first wins.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity);
    // Every collider's nearest hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity);
};

} // namespace engine
