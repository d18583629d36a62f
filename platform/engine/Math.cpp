/*
 * Builds rotations from angles, axes and directions, reads angles back, and converts colours and
 * blends values with the factor held to 0..1. Callers work in degrees; radians appear only around
 * the trigonometric calls. EulerAngles undoes the product that Euler forms from three AngleAxis
 * turns.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    return Quaternion(glm::angleAxis(degrees * Mathf::Deg2Rad, glm::normalize(axis)));
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes and cannot be normalized, so world x
    // replaces up: looking along (0, 1, 0) gives right (0, 0, 1) and up (1, 0, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(1, 0, 0), f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return Quaternion(glm::quat_cast(m));
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 the y and z turns share one axis, so z becomes 0 and y carries both:
        // Euler(90, 30, 10) reads back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        // fmod keeps the sign: -90 stays -90 here, then becomes 270.
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        return w;
    };
    return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}

// Round half up; values are clamped first, so adding 0.5 and truncating is exact rounding.
static uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color32 ToColor32(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}
Color ToColor(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

namespace Mathf {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
} // namespace Mathf

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

std::string ToString(const Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

} // namespace engine
