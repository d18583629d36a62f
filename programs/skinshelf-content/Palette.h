/*
 * Builds, scales and blends 8-bit colours for the skin painters; Shade, Mix, Lighter and Darker
 * all round through ClampChannel and keep the alpha of their first colour.
 */
#pragma once
// Colour helpers for painting skins.
#include "platform/engine/Math.h"

#include <algorithm>
#include <cstdint>

namespace content {

using engine::Color32;

constexpr Color32 Hex(uint32_t rgb) {
    return {uint8_t((rgb >> 16) & 255), uint8_t((rgb >> 8) & 255), uint8_t(rgb & 255), 255};
}

inline constexpr Color32 kClear{0, 0, 0, 0};
inline constexpr Color32 kWhite = Hex(0xF4F4F4);
inline constexpr Color32 kBlack = Hex(0x1A1A1E);

// Adding 0.5 before the truncating cast rounds to the nearest step, so 29.6 gives 30. The clamp
// holds a value such as 300 at 255, since casting a float beyond the byte's range is undefined.
inline uint8_t ClampChannel(float v) {
    return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
}

// Each channel times `factor`: below 1 darker, above 1 lighter.
inline Color32 Shade(Color32 c, float factor) {
    return {ClampChannel(c.r * factor), ClampChannel(c.g * factor), ClampChannel(c.b * factor), c.a};
}

// From `a` (t = 0) to `b` (t = 1).
inline Color32 Mix(Color32 a, Color32 b, float t) {
    auto lerp = [t](uint8_t x, uint8_t y) { return ClampChannel(x + (float(y) - float(x)) * t); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), a.a};
}

inline Color32 Lighter(Color32 c, float t = 0.25f) {
    return Mix(c, Hex(0xFFFFFF), t);
}
inline Color32 Darker(Color32 c, float t = 0.25f) {
    return Mix(c, Hex(0x000000), t);
}

} // namespace content
