/*
 * Draws a cube icon by measuring how far each pixel centre lies from the cube's outline and from
 * its three faces. The distance to the outline gives the soft edge and the dark rim, the distance
 * to a face decides whether its colour applies. Corners are fractions of the size, so the shape
 * scales with it.
 */
#include "platform/window/WindowIcon.h"

#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

namespace windowing {

namespace {

using engine::Vector2;

// Signed distance from p to the convex polygon (negative inside); corners in order either way.
float PolygonDistance(Vector2 p, const Vector2* c, int n) {
    // inside becomes the largest distance to a side's line, edge the shortest distance to a side
    // itself. Outside, near a corner, the line distance comes out too small, so edge is returned
    // there.
    float inside = -1e9f, edge = 1e9f;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the area tells the winding, and turns the normals outwards for either order.
    float sign = area > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < n; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % n];
        Vector2 e = b - a;
        Vector2 normal = glm::normalize(Vector2(e.y, -e.x)) * sign;
        inside = std::max(inside, glm::dot(p - a, normal));
        float t = std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
        edge = std::min(edge, glm::length(p - (a + e * t)));
    }
    return inside > 0 ? edge : inside;
}

} // namespace

std::vector<uint8_t> DrawWindowIcon(int size) {
    std::vector<uint8_t> rgba(size_t(size) * size * 4, 0);
    const float s = static_cast<float>(size);
    // Corners in pixels, y down: the top face's far, right, near and left corners, then the bottom.
    Vector2 top(0.5f * s, 0.06f * s), right(0.92f * s, 0.29f * s), near(0.5f * s, 0.52f * s),
        left(0.08f * s, 0.29f * s);
    Vector2 rightLow(0.92f * s, 0.71f * s), bottom(0.5f * s, 0.94f * s), leftLow(0.08f * s, 0.71f * s);
    const Vector2 topFace[] = {top, right, near, left};
    const Vector2 leftFace[] = {left, near, bottom, leftLow};
    const Vector2 rightFace[] = {near, right, rightLow, bottom};
    const Vector2 outline[] = {top, right, rightLow, bottom, leftLow, left};
    struct Face {
        const Vector2* corners;
        float r, g, b;
    };
    const Face faces[] = {
        {topFace, 0.49f, 0.83f, 0.42f}, {leftFace, 0.36f, 0.73f, 0.39f}, {rightFace, 0.24f, 0.56f, 0.27f}};
    // Line width in pixels: 2 for an icon of 64, and never under 1.
    const float line = std::max(1.0f, s / 32.0f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vector2 p(x + 0.5f, y + 0.5f);
            float outer = PolygonDistance(p, outline, 6);
            // Opacity falls over one pixel: 1 from half a pixel inside, 0.5 on the edge, 0 from
            // half a pixel outside.
            float cover = std::clamp(0.5f - outer, 0.0f, 1.0f);
            if (cover <= 0) continue;
            float r = 0.1f, g = 0.2f, b = 0.1f;
            for (const Face& f : faces) {
                float d = PolygonDistance(p, f.corners, 4);
                // Each face stops half a line short of its border, so two neighbours leave one
                // dark line between them.
                if (d < -line * 0.5f) r = f.r, g = f.g, b = f.b;
            }
            if (outer > -line) r = 0.1f, g = 0.2f, b = 0.1f;
            uint8_t* o = &rgba[(size_t(y) * size + x) * 4];
            // The colour is not multiplied by the opacity: the alpha is straight.
            o[0] = static_cast<uint8_t>(r * 255);
            o[1] = static_cast<uint8_t>(g * 255);
            o[2] = static_cast<uint8_t>(b * 255);
            o[3] = static_cast<uint8_t>(cover * 255);
        }
    return rgba;
}

} // namespace windowing
