/*
 * Paints five blocky landscapes in code and hands them out as sprites that are built once, on the
 * first request. Each picture function fills a pixel buffer from back to front, starting with the
 * sky, because a later shape simply overwrites an earlier one. Random heights and flecks come from
 * a generator seeded per picture, so adding a draw in one picture changes what follows in it but
 * leaves the other four alone.
 */
#include "scenes/backdrops/Backdrops.h"

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace scenes {

using engine::Color32;

namespace {

// The pictures place suns, hills and houses at fixed pixel positions, so another size would crop
// or extend them, not scale them.
constexpr int W = kBackdropWidth;
constexpr int H = kBackdropHeight;

Color32 Rgb(unsigned rgb) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
}

// Blends each channel in int, so a falling channel works too: 207 to 90 at t = 0.5 gives 148.5,
// rounded to 149. Needs t within 0 to 1 or the byte could wrap.
Color32 Mix(Color32 a, Color32 b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// A small deterministic generator, so every run draws the same pictures.
struct Dice {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the lowest eight are
        // dropped before Below takes a remainder.
        return state >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % uint32_t(n)); }
};

// Pixels with y up, row 0 at the bottom, as the texture stores them.
class Picture {
public:
    Picture() : _pixels(size_t(W) * H) {}

    void Set(int x, int y, Color32 c) {
        // Pixels outside the picture are dropped here, which lets shapes hang over an edge without
        // checks of their own.
        if (x >= 0 && y >= 0 && x < W && y < H) _pixels[size_t(y) * W + x] = c;
    }
    void Box(int x, int y, int w, int h, Color32 c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                Set(i, j, c);
    }
    // A sky from `bottom` at row `from` to `top` at the top row, in bands of four rows.
    void Sky(Color32 bottom, Color32 top, int from = 0) {
        for (int y = from; y < H; ++y) {
            // Integer division makes the bands: rows 4 to 7 above `from` all count as 4.
            float t = float((y - from) / 4 * 4) / float(std::max(1, H - 1 - from));
            for (int x = 0; x < W; ++x)
                Set(x, y, Mix(bottom, top, std::clamp(t, 0.0f, 1.0f)));
        }
    }
    // Stepped ground: columns of blocks `block` wide whose height wanders around `base`; a top
    // layer `topDepth` rows deep over the fill.
    void Ground(Dice& dice, int base, int swing, int block, Color32 top, Color32 fill, int topDepth,
                std::vector<int>* heights = nullptr) {
        int h = base;
        for (int x = 0; x < W; x += block) {
            // Each column steps down, stays or steps up by half a block, rounded towards zero: 2
            // rows for a block of 5. The clamp keeps the walk within `swing` rows of `base`.
            h = std::clamp(h + (dice.Below(3) - 1) * block / 2, base - swing, base + swing);
            Box(x, 0, block, h - topDepth, fill);
            Box(x, h - topDepth, block, topDepth, top);
            if (heights) heights->push_back(h);
        }
    }
    // Flecks of `c` scattered over rows [y0, y1).
    void Speckle(Dice& dice, int y0, int y1, int count, Color32 c) {
        for (int i = 0; i < count; ++i)
            Set(dice.Below(W), y0 + dice.Below(std::max(1, y1 - y0)), c);
    }

    std::shared_ptr<engine::Sprite> Make(const std::string& name) const {
        auto texture = std::make_shared<engine::Texture2D>(W, H);
        texture->SetPixels32(_pixels);
        texture->SetFilterMode(engine::FilterMode::Point);
        texture->SetName(name);
        texture->Apply();
        auto sprite = engine::Sprite::Create(texture, {0, 0, float(W), float(H)}, {0.5f, 0.5f});
        sprite->SetName(name);
        return sprite;
    }

private:
    std::vector<Color32> _pixels;
};

void Cloud(Picture& p, int x, int y, Color32 c) {
    p.Box(x, y, 24, 4, c);
    p.Box(x + 4, y + 4, 12, 4, c);
}

std::shared_ptr<engine::Sprite> Meadow() {
    Picture p;
    Dice dice{7};
    p.Sky(Rgb(0xCFEFFF), Rgb(0x5AA9F0));
    p.Box(96, 196, 16, 16, Rgb(0xFFF3A0));
    p.Box(99, 199, 10, 10, Rgb(0xFFFDE0));
    Cloud(p, 10, 200, Rgb(0xFFFFFF));
    Cloud(p, 60, 172, Rgb(0xF2F8FF));
    Cloud(p, 100, 150, Rgb(0xFFFFFF));
    // Distant hills, then the near ground with grass over dirt and a few flowers.
    p.Ground(dice, 84, 6, 8, Rgb(0x6FAF5A), Rgb(0x6FAF5A), 1);
    p.Ground(dice, 66, 4, 5, Rgb(0x5DBB3F), Rgb(0x8B5A2B), 5);
    // The dirt is at least 62 - 5 = 57 rows high, so flecks in rows 10 to 53 never land in the
    // grass.
    p.Speckle(dice, 10, 54, 70, Rgb(0x6E4522));
    p.Speckle(dice, 10, 54, 40, Rgb(0x9C9C9C));
    for (int i = 0; i < 9; ++i)
        p.Set(dice.Below(W), 66 + dice.Below(4), i % 2 ? Rgb(0xF5D33D) : Rgb(0xE5484D));
    return p.Make("Meadow");
}

std::shared_ptr<engine::Sprite> Sunset() {
    Picture p;
    Dice dice{11};
    p.Sky(Rgb(0xFFB46B), Rgb(0x4B2A6E), 40);
    p.Box(52, 84, 32, 32, Rgb(0xFFD56B));
    p.Box(56, 88, 24, 24, Rgb(0xFFE9A8));
    Cloud(p, 14, 150, Rgb(0xE98A8A));
    Cloud(p, 92, 176, Rgb(0xC87A9A));
    // Each ridge stays above the next one's highest point, so all three show: the first is at
    // least 90 rows high, the second 66 to 82, the last at most 59. The first also hides the sun's
    // lowest rows.
    p.Ground(dice, 104, 14, 9, Rgb(0x3B2748), Rgb(0x3B2748), 1);
    p.Ground(dice, 74, 8, 6, Rgb(0x24183A), Rgb(0x24183A), 1);
    p.Ground(dice, 56, 3, 5, Rgb(0x2E6B3A), Rgb(0x4A3322), 4);
    return p.Make("Sunset");
}

std::shared_ptr<engine::Sprite> Night() {
    Picture p;
    Dice dice{23};
    p.Sky(Rgb(0x1E2A55), Rgb(0x080B1E));
    p.Speckle(dice, 90, H, 60, Rgb(0xE8E8FF));
    p.Speckle(dice, 120, H, 20, Rgb(0xFFF2B0));
    p.Box(22, 196, 14, 14, Rgb(0xE9EEF7));
    p.Box(25, 204, 3, 3, Rgb(0xC2C9D6));
    p.Box(30, 199, 3, 3, Rgb(0xC2C9D6));
    p.Ground(dice, 80, 6, 8, Rgb(0x17243D), Rgb(0x17243D), 1);
    p.Ground(dice, 62, 3, 5, Rgb(0x21452E), Rgb(0x2B2019), 4);
    // A torch-lit window of a little house on the hill.
    p.Box(96, 62, 22, 16, Rgb(0x5A3D24));
    p.Box(94, 78, 26, 4, Rgb(0x3A2616));
    p.Box(103, 66, 6, 6, Rgb(0xFFC857));
    return p.Make("Night");
}

std::shared_ptr<engine::Sprite> SnowyForest() {
    Picture p;
    Dice dice{31};
    p.Sky(Rgb(0xEAF2F8), Rgb(0x9BB7D1));
    Cloud(p, 20, 186, Rgb(0xFFFFFF));
    Cloud(p, 88, 206, Rgb(0xF4F8FB));
    std::vector<int> heights;
    p.Ground(dice, 64, 3, 5, Rgb(0xFFFFFF), Rgb(0xD9E4EC), 5, &heights);
    // Spruces: a trunk under stacked, narrowing layers of needles capped with snow.
    for (int x : {8, 40, 78, 112}) {
        // The divisor has to match the block width of 5 given to Ground: x = 40 reads column 8.
        // The min guards the last index.
        int base = heights[size_t(std::min<int>(x / 5, int(heights.size()) - 1))];
        p.Box(x + 5, base, 3, 6, Rgb(0x5A3D24));
        for (int layer = 0; layer < 4; ++layer) {
            // Widths run 13, 10, 7 and 4, each layer six rows above the last and centred on the
            // trunk.
            int w = 13 - layer * 3, y = base + 6 + layer * 6;
            p.Box(x + 6 - w / 2, y, w, 6, Rgb(0x2F5D3A));
            p.Box(x + 6 - w / 2, y + 5, w, 1, Rgb(0xFFFFFF));
        }
    }
    p.Speckle(dice, 70, H, 90, Rgb(0xFFFFFF));
    return p.Make("SnowyForest");
}

std::shared_ptr<engine::Sprite> Nether() {
    Picture p;
    Dice dice{47};
    p.Sky(Rgb(0x7A1F1F), Rgb(0x240707));
    p.Speckle(dice, 100, H, 50, Rgb(0xFF8A3D));
    // Glowstone hanging from the ceiling, netherrack ground and a lava lake.
    for (int x = 0; x < W; x += 9)
        p.Box(x, H - 6 - dice.Below(14), 9, 20, Rgb(0x4A1010));
    p.Box(20, 214, 8, 8, Rgb(0xF7D26B));
    p.Box(100, 206, 8, 8, Rgb(0xF7D26B));
    p.Ground(dice, 70, 8, 6, Rgb(0x8E2A2A), Rgb(0x6B1E1E), 3);
    p.Speckle(dice, 4, 60, 120, Rgb(0x4F1414));
    // Painted after the ground, so it covers the lowest 14 rows, earlier flecks included.
    p.Box(0, 0, W, 14, Rgb(0xE8631C));
    p.Speckle(dice, 0, 14, 80, Rgb(0xFFB03B));
    return p.Make("Nether");
}

} // namespace

const std::vector<std::shared_ptr<engine::Sprite>>& BackdropSprites() {
    // The list and its sprites stay alive until the program ends, so callers may keep the
    // reference.
    static const std::vector<std::shared_ptr<engine::Sprite>> sprites = {Meadow(), Sunset(), Night(),
                                                                         SnowyForest(), Nether()};
    return sprites;
}

} // namespace scenes
