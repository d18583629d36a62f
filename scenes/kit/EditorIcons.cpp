/*
 * Draws the skin editor's icons from signed distance formulas and hands them out as shared
 * sprites. EditorIconSprite keeps one sprite per icon and gives its texture a loader to run later;
 * that loader takes four samples in each pixel, asks Distance how far each lies from the shape's
 * edge, and stores white with the covered share as alpha. Distance works in icon units, 0 to 1
 * across with y up and negative values inside, and joins or cuts simple shapes, using Turned and
 * Arrow for tilted and mirrored ones.
 */
#include "scenes/kit/EditorIcons.h"

#include "scenes/kit/IconShapes.h"

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kit {

using engine::Vector2;

namespace {

constexpr int kSize = 128;
constexpr float kLine = 0.055f;

using namespace shapes;

// A point turned about the icon's centre.
Vector2 Turned(Vector2 p, float degrees) {
    // The sample point is turned counterclockwise, so a shape tested against the result appears
    // turned clockwise: Turned(p, 40) lowers the eraser's right end by 40 degrees.
    float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    Vector2 q = p - Vector2(0.5f);
    return Vector2(c * q.x - s * q.y, s * q.x + c * q.y) + Vector2(0.5f);
}

// A curved arrow for undo (pointing left) or redo (mirrored).
float Arrow(Vector2 p, bool redo) {
    if (redo) p.x = 1 - p.x;
    // The cut box spans y 0 to 0.44, up to the ring's centre, so the upper half stays; the tail
    // then carries its right end down from x 0.76.
    float arc = Cut(Ring(p, {0.52f, 0.44f}, 0.24f, kLine), Box(p, {0.52f, 0.22f}, {0.4f, 0.22f}, 0));
    float tail = Capsule(p, {0.76f, 0.44f}, {0.76f, 0.34f}, kLine);
    float head = Polygon(p, {{0.14f, 0.46f}, {0.4f, 0.64f}, {0.4f, 0.28f}});
    return Union({Cut(arc, Box(p, {0.3f, 0.46f}, {0.1f, 0.2f}, 0)), tail, head});
}

float Distance(EditorIcon icon, Vector2 p) {
    switch (icon) {
    case EditorIcon::Eraser: {
        Vector2 q = Turned(p, 40);
        float body = Box(q, {0.5f, 0.5f}, {0.34f, 0.17f}, 0.05f);
        float band = Box(q, {0.34f, 0.5f}, {0.02f, 0.17f}, 0);
        return Union({Cut(body, band), Capsule(p, {0.16f, 0.14f}, {0.86f, 0.14f}, kLine * 0.6f)});
    }
    case EditorIcon::Eyedropper: {
        // The negative angle leans the dropper the other way: its tip, at (0.5, 0.1) before the
        // turn, is drawn near (0.78, 0.22), at the lower right.
        Vector2 q = Turned(p, -45);
        float bulb = Box(q, {0.5f, 0.8f}, {0.1f, 0.1f}, 0.08f);
        float collar = Box(q, {0.5f, 0.66f}, {0.17f, 0.035f}, 0.02f);
        float tube = Box(q, {0.5f, 0.44f}, {0.065f, 0.2f}, 0.03f);
        float tip = Polygon(q, {{0.44f, 0.25f}, {0.56f, 0.25f}, {0.5f, 0.1f}});
        return Union({bulb, collar, tube, tip});
    }
    case EditorIcon::Fill: {
        Vector2 q = Turned(p, 30);
        float bucket = Box(q, {0.44f, 0.46f}, {0.2f, 0.22f}, 0.05f);
        float hollow = Box(q, {0.44f, 0.52f}, {0.13f, 0.18f}, 0.03f);
        float handle =
            Cut(Ring(q, {0.44f, 0.68f}, 0.16f, kLine * 0.6f), Box(q, {0.44f, 0.55f}, {0.3f, 0.13f}, 0));
        // The drop is tested against p, not q, so it hangs upright beside the tilted bucket.
        float drop = Union({Capsule(p, {0.82f, 0.3f}, {0.82f, 0.2f}, 0.07f),
                            Polygon(p, {{0.75f, 0.28f}, {0.89f, 0.28f}, {0.82f, 0.44f}})});
        return Union({Cut(bucket, hollow), handle, drop});
    }
    case EditorIcon::Mirror: {
        float axis = Union({Capsule(p, {0.5f, 0.12f}, {0.5f, 0.22f}, kLine * 0.5f),
                            Capsule(p, {0.5f, 0.34f}, {0.5f, 0.46f}, kLine * 0.5f),
                            Capsule(p, {0.5f, 0.58f}, {0.5f, 0.7f}, kLine * 0.5f),
                            Capsule(p, {0.5f, 0.82f}, {0.5f, 0.9f}, kLine * 0.5f)});
        float left = Polygon(p, {{0.4f, 0.2f}, {0.4f, 0.8f}, {0.1f, 0.2f}});
        // Same corners as the left triangle with x replaced by 1 - x, but hollowed so the two
        // sides look different.
        float right = Cut(Polygon(p, {{0.6f, 0.2f}, {0.9f, 0.2f}, {0.6f, 0.8f}}),
                          Polygon(p, {{0.66f, 0.28f}, {0.78f, 0.28f}, {0.66f, 0.54f}}));
        return Union({axis, left, right});
    }
    case EditorIcon::Shade: {
        // A circle, its left half filled: lighter and darker.
        float ring = Ring(p, {0.5f, 0.5f}, 0.3f, kLine * 0.5f);
        float half = Cut(Circle(p, {0.5f, 0.5f}, 0.3f), Box(p, {0.75f, 0.5f}, {0.25f, 0.4f}, 0));
        return Union({ring, half});
    }
    case EditorIcon::Lock: {
        float body = Box(p, {0.5f, 0.36f}, {0.26f, 0.2f}, 0.05f);
        float hole = Capsule(p, {0.5f, 0.4f}, {0.5f, 0.3f}, 0.04f);
        // Cutting y 0.35 to 0.55 opens the ring at the bottom; its ends meet the body, whose top
        // is at 0.56.
        float shackle =
            Cut(Ring(p, {0.5f, 0.6f}, 0.16f, kLine * 0.8f), Box(p, {0.5f, 0.45f}, {0.3f, 0.1f}, 0));
        return Union({Cut(body, hole), shackle});
    }
    case EditorIcon::Undo:
        return Arrow(p, false);
    case EditorIcon::Redo:
        return Arrow(p, true);
    case EditorIcon::Size1:
        return Box(p, {0.5f, 0.5f}, {0.09f, 0.09f}, 0.01f);
    case EditorIcon::Size2:
        return Box(p, {0.5f, 0.5f}, {0.17f, 0.17f}, 0.015f);
    case EditorIcon::Size3:
        return Box(p, {0.5f, 0.5f}, {0.27f, 0.27f}, 0.02f);
    case EditorIcon::Count:
        break;
    }
    return 1;
}

} // namespace

std::shared_ptr<engine::Sprite> EditorIconSprite(EditorIcon icon) {
    static std::array<std::shared_ptr<engine::Sprite>, static_cast<size_t>(EditorIcon::Count)> cache;
    // The array has Count slots, so icon must be a real icon, not Count itself.
    auto& slot = cache[static_cast<size_t>(icon)];
    if (slot) return slot;
    // Drawn the first time something shows it.
    auto texture = engine::Texture2D::LazyPixels(kSize, kSize, [icon] {
        std::vector<uint8_t> rows(size_t(kSize) * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float cover = 0;
                for (int s = 0; s < 4; ++s) {
                    Vector2 p{(static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(s % 2)) / kSize,
                              (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(s / 2)) / kSize};
                    // Distance times kSize is in pixels, and the ramp is one pixel wide about the
                    // edge: 0.2 pixel inside adds 0.7, half a pixel or more outside adds 0.
                    cover += std::clamp(0.5f - Distance(icon, p) * kSize, 0.0f, 1.0f);
                }
                uint8_t* px = &rows[(size_t(y) * kSize + x) * 4];
                px[0] = px[1] = px[2] = 255;
                px[3] = uint8_t(std::lround(cover / 4 * 255));
            }
        return rows;
    });
    texture->SetFilterMode(engine::FilterMode::Bilinear);
    slot = engine::Sprite::Create(texture, {0, 0, float(kSize), float(kSize)}, {0.5f, 0.5f});
    return slot;
}

} // namespace kit
