/*
 * Describes shapes as functions of a point, so a picture can be composed by arithmetic on
 * distances and its edges smoothed at any size.
 */
#pragma once
// Signed distances of the shapes the code-drawn icons are made of: icon units (0..1, y up),
// negative inside. Shared by the app's icons and the editor's.
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace kit::shapes {

using engine::Vector2;

inline float Capsule(Vector2 p, Vector2 a, Vector2 b, float r) {
    Vector2 pa = p - a, ba = b - a;
    // Clamping picks the nearest point of the segment, which rounds the ends. `a` and `b` must
    // differ, or this divides by zero.
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
inline float Circle(Vector2 p, Vector2 c, float r) {
    return glm::length(p - c) - r;
}
// `w` is half the band's width.
inline float Ring(Vector2 p, Vector2 c, float r, float w) {
    return std::abs(glm::length(p - c) - r) - w;
}
inline float Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
    // The box shrinks by `radius` here and grows back below, so its outer size stays `half`.
    Vector2 q = glm::abs(p - c) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
inline float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Each edge crossed flips the sign; an odd number means inside.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
inline float Union(std::initializer_list<float> ds) {
    return std::min(ds);
}
// Keeps what is in `a` and outside `b`.
inline float Cut(float a, float b) {
    return std::max(a, -b);
}

} // namespace kit::shapes
