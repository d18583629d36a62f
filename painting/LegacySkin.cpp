#include "painting/LegacySkin.h"

#include "platform/assets/Texture2D.h"

#include <stdexcept>
#include <vector>

using engine::Color32;

namespace {

// One face copied mirrored left to right: from (sx, sy) of the old net to (dx, dy) of the new one,
// rows from the top.
struct FaceCopy {
    int sx, sy, width, height, dx, dy;
};

// The right leg's and arm's faces onto the left leg and arm. A mirrored limb also swaps its outer
// and inner sides.
constexpr FaceCopy kMirrored[] = {
    // Leg: top, bottom, outer side -> inner side, front, inner side -> outer side, back.
    {4, 16, 4, 4, 20, 48},
    {8, 16, 4, 4, 24, 48},
    {0, 20, 4, 12, 24, 52},
    {4, 20, 4, 12, 20, 52},
    {8, 20, 4, 12, 16, 52},
    {12, 20, 4, 12, 28, 52},
    // Arm.
    {44, 16, 4, 4, 36, 48},
    {48, 16, 4, 4, 40, 48},
    {40, 20, 4, 12, 40, 52},
    {44, 20, 4, 12, 36, 52},
    {48, 20, 4, 12, 32, 52},
    {52, 20, 4, 12, 44, 52},
};

} // namespace

std::shared_ptr<engine::Texture2D> UpgradeLegacySkin(const engine::Texture2D& legacy) {
    if (legacy.width() != 64 || legacy.height() != 32)
        throw std::invalid_argument("UpgradeLegacySkin takes a 64 x 32 skin");
    const std::vector<Color32> source = legacy.GetPixels32();
    std::vector<Color32> out(size_t(64) * 64, Color32{0, 0, 0, 0});
    // Rows counted from the top; the textures count them from the bottom.
    auto from = [&](int x, int yTop) -> const Color32& { return source[size_t(31 - yTop) * 64 + size_t(x)]; };
    auto to = [&](int x, int yTop) -> Color32& { return out[size_t(63 - yTop) * 64 + size_t(x)]; };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            to(x, y) = from(x, y);
    for (const FaceCopy& f : kMirrored)
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                to(f.dx + x, f.dy + y) = from(f.sx + f.width - 1 - x, f.sy + y);
    bool hatOpaque = true;
    for (int y = 0; y < 16 && hatOpaque; ++y)
        for (int x = 32; x < 64; ++x)
            if (to(x, y).a < 128) {
                hatOpaque = false;
                break;
            }
    if (hatOpaque)
        for (int y = 0; y < 16; ++y)
            for (int x = 32; x < 64; ++x)
                to(x, y) = Color32{0, 0, 0, 0};
    auto skin = std::make_shared<engine::Texture2D>(64, 64);
    skin->SetPixels32(out);
    skin->SetFilterMode(engine::FilterMode::Point);
    skin->Apply();
    return skin;
}
