#include "platform/assets/AppMark.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float CircleD(Vector2 p, Vector2 c, float r) {
    return glm::length(p - c) - r;
}

// How much of the pixel around `centre` (in shape units, `pixel` wide) lies inside: 4 samples.
template <class Distance> float Cover(Distance distance, Vector2 centre, float pixel) {
    float cover = 0;
    for (int s = 0; s < 4; ++s) {
        const float column = static_cast<float>(s % 2), row = static_cast<float>(s / 2);
        Vector2 p = centre + Vector2(-0.25f + 0.5f * column, -0.25f + 0.5f * row) * pixel;
        cover += std::clamp(0.5f - distance(p) / pixel, 0.0f, 1.0f);
    }
    return cover / 4;
}

float Channel(uint32_t rgb, int shift) {
    return static_cast<float>((rgb >> shift) & 255) / 255.0f;
}

} // namespace

float AppMark::DiscDistance(Vector2 p) {
    return CircleD(p, {0.5f, 0.5f}, 0.4f);
}

float AppMark::FigureDistance(Vector2 p) {
    float head = CircleD(p, {0.5f, 0.68f}, 0.15f);
    // The shoulders: the top of a circle, cut flat at the bottom by the half-plane below y = 0.12
    // (a cut of finite depth would leave the circle's lowest sliver under it).
    float body = std::max(CircleD(p, {0.5f, 0.18f}, 0.3f), 0.12f - p.y);
    return std::min(head, body);
}

std::vector<uint8_t> AppMark::DrawIcon(int size) {
    std::vector<uint8_t> rgba(size_t(size) * size * 4, 0);
    const float pixel = 1.0f / static_cast<float>(size);
    const float figureScale = 1.0f - 2 * kFigureInset;
    auto figure = [figureScale](Vector2 p) {
        return FigureDistance((p - Vector2(kFigureInset)) / figureScale) * figureScale;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vector2 centre((static_cast<float>(x) + 0.5f) * pixel,
                           1.0f - (static_cast<float>(y) + 0.5f) * pixel);
            float disc = Cover(DiscDistance, centre, pixel);
            if (disc <= 0) continue;
            float f = Cover(figure, centre, pixel);
            uint8_t* o = &rgba[(size_t(y) * size + x) * 4];
            // The figure lies inside the disc, so it is painted over the disc's colour.
            for (int c = 0; c < 3; ++c) {
                int shift = 16 - 8 * c;
                float value = Channel(kDiscRgb, shift) * (1 - f) + Channel(kFigureRgb, shift) * f;
                o[c] = static_cast<uint8_t>(std::lround(value * 255));
            }
            o[3] = static_cast<uint8_t>(std::lround(disc * 255));
        }
    return rgba;
}

} // namespace engine
