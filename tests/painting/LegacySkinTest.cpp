// An old 64 x 32 skin brought onto the 64 x 64 net: the left limbs are the right ones mirrored,
// face by face, the new outer layers clear, and a hat painted opaque all over cleared.
#include "painting/LegacySkin.h"
#include "platform/assets/Texture2D.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using engine::Color32;

namespace {

// Every texel its own opaque colour; `hatHole` leaves one hat texel see-through.
engine::Texture2D Legacy(bool hatHole) {
    engine::Texture2D skin(64, 32);
    std::vector<Color32> texels(64 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            texels[size_t(y) * 64 + size_t(x)] = {uint8_t(x * 4), uint8_t(y * 8), uint8_t(x ^ y), 255};
    if (hatHole) texels[size_t(31 - 3) * 64 + 33].a = 0; // (33, 3) from the top
    skin.SetPixels32(texels);
    return skin;
}

// Texels counted from the top, as the net is drawn.
Color32 At(const std::vector<Color32>& texels, int width, int height, int x, int yTop) {
    return texels[size_t(height - 1 - yTop) * size_t(width) + size_t(x)];
}

} // namespace

TEST(LegacySkin, TheLeftLimbsAreTheRightOnesMirroredFaceByFace) {
    const engine::Texture2D legacy = Legacy(true);
    const std::vector<Color32> from = legacy.GetPixels32();
    const std::vector<Color32> to = UpgradeLegacySkin(legacy)->GetPixels32();
    ASSERT_EQ(to.size(), 64u * 64u);
    struct Case {
        const char* what;
        int x, y;   // in the new net
        int sx, sy; // the old texel it shows
    };
    const Case cases[] = {
        {"the head, kept", 10, 12, 10, 12},
        {"the hat, kept (it has a hole)", 40, 10, 40, 10},
        {"left leg front, left column", 20, 52, 7, 20},
        {"left leg front, right column", 23, 63, 4, 31},
        {"left leg inner side from the right leg's", 16, 55, 11, 23},
        {"left leg outer side from the right leg's", 27, 55, 0, 23},
        {"left leg back", 28, 60, 15, 28},
        {"left leg top", 20, 48, 7, 16},
        {"left arm front", 36, 52, 47, 20},
        {"left arm inner side", 32, 60, 51, 28},
        {"left arm back", 47, 52, 52, 20},
        {"left arm bottom", 40, 51, 51, 19},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(to, 64, 64, c.x, c.y), At(from, 64, 32, c.sx, c.sy)) << c.what;
    // The outer layers the old net lacks: the jacket, sleeves and trousers.
    for (auto [x, y] : {std::pair{20, 36}, std::pair{44, 40}, std::pair{4, 52}, std::pair{52, 60}})
        EXPECT_EQ(At(to, 64, 64, x, y).a, 0) << x << ", " << y;
}

TEST(LegacySkin, AHatOpaqueAllOverIsCleared) {
    const std::vector<Color32> to = UpgradeLegacySkin(Legacy(false))->GetPixels32();
    EXPECT_EQ(At(to, 64, 64, 40, 10).a, 0);
    EXPECT_EQ(At(to, 64, 64, 10, 12).a, 255) << "the head stays";
}

TEST(LegacySkin, OnlyAnOldSkinIsBroughtOver) {
    for (auto [w, h] : {std::pair{64, 64}, std::pair{128, 64}, std::pair{32, 16}})
        EXPECT_THROW(UpgradeLegacySkin(engine::Texture2D(w, h)), std::invalid_argument) << w << " x " << h;
}
