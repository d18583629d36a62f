#pragma once
// Vector maths for the engine. Our axis convention, used everywhere: x right, y up, z forward
// (away from a default camera), so the world is left-handed; a positive angle about y turns
// clockwise when seen from above. glm does the arithmetic.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4x4 = glm::mat4;

// A rotation. Euler angles are degrees, applied z first, then x, then y.
struct Quaternion {
    glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};

    Quaternion() = default;
    explicit Quaternion(const glm::quat& value) : q(value) {}

    static Quaternion Identity() { return {}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});

    Vector3 EulerAngles() const;
    Quaternion operator*(const Quaternion& other) const { return Quaternion(q * other.q); }
    Vector3 operator*(const Vector3& v) const { return q * v; }
    bool operator==(const Quaternion& other) const { return q == other.q; }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    bool operator==(const Color&) const = default;
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

Color32 ToColor32(const Color& c);
Color ToColor(const Color32& c);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
float Clamp01(float v);
float Lerp(float a, float b, float t);
} // namespace Mathf

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
std::string ToString(const Vector3& v);

} // namespace engine
