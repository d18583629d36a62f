/*
 * Builds a white ring-shaped sprite whose alpha is computed from the distance to a rounded square,
 * and caches it by radius and thickness. Later calls with the same pair get the same shared
 * sprite, so a change made to it shows wherever it is used. The static cache holds a reference,
 * which keeps the sprites alive.
 */
#include "platform/ui/OutlineSprite.h"

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace engine {

std::shared_ptr<Sprite> RoundedOutlineSprite(int radius, float thickness) {
    static std::map<std::pair<int, float>, std::shared_ptr<Sprite>> cache;
    auto& slot = cache[{radius, thickness}];
    if (slot) return slot;
    const int size = radius * 2 + 2;
    auto tex = Texture2D::LazyPixels(size, size, [radius, size, thickness] {
        std::vector<uint8_t> rows(size_t(size) * size * 4);
        const float half = static_cast<float>(size) * 0.5f, r = static_cast<float>(radius);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Distance to a rounded square's edge, sampled 4 times a pixel for smooth edges.
                float cover = 0;
                for (int s = 0; s < 4; ++s) {
                    float px = static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(s % 2),
                          py = static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(s / 2);
                    float qx = std::fabs(px - half) - (half - r), qy = std::fabs(py - half) - (half - r);
                    float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                              std::min(std::max(qx, qy), 0.0f) - r; // < 0 inside
                    // The ring lies inside the edge, from d = -thickness to d = 0; band is
                    // negative there and positive outside. With thickness 2, d = -1 gives band -1
                    // and full cover, while d = -3 gives band 1 and none.
                    float band = std::fabs(d + thickness * 0.5f) - thickness * 0.5f;
                    cover += std::clamp(0.5f - band, 0.0f, 1.0f);
                }
                uint8_t* p = &rows[(size_t(y) * size + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(std::lround(cover / 4 * 255));
            }
        return rows;
    });
    tex->SetFilterMode(FilterMode::Bilinear);
    slot = Sprite::Create(tex, {0, 0, float(size), float(size)}, {0.5f, 0.5f});
    return slot;
}

} // namespace engine
