#pragma once
// A half-line in world space.
#include "platform/engine/Math.h"

#include <glm/geometric.hpp>

namespace engine {

// A half-line in world space. The direction is kept at unit length (a zero direction stays zero
// and hits nothing).
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(Normalised(towards)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static Vector3 Normalised(const Vector3& v) {
        float length = glm::length(v);
        return length > 0 ? v / length : Vector3(0, 0, 0);
    }
};

} // namespace engine
