// The app's icon: the mark's disc and figure, the right way up, with a transparent surround.
#include "platform/assets/AppMark.h"

#include <gtest/gtest.h>

namespace {

using engine::AppMark;

uint32_t RgbAt(const std::vector<uint8_t>& icon, int size, float x, float yDown) {
    const uint8_t* p = &icon[(size_t(yDown * size) * size + size_t(x * size)) * 4];
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}
uint8_t AlphaAt(const std::vector<uint8_t>& icon, int size, float x, float yDown) {
    return icon[(size_t(yDown * size) * size + size_t(x * size)) * 4 + 3];
}

TEST(AppMark, TheIconIsTheDiscWithTheFigureHeadUp) {
    for (int size : {48, 256}) {
        std::vector<uint8_t> icon = AppMark::DrawIcon(size);
        ASSERT_EQ(icon.size(), size_t(size) * size * 4);
        EXPECT_EQ(AlphaAt(icon, size, 0.02f, 0.02f), 0) << size;     // a corner: outside the disc
        EXPECT_EQ(AlphaAt(icon, size, 0.5f, 0.5f), 255) << size;     // the centre
        EXPECT_EQ(RgbAt(icon, size, 0.2f, 0.5f), AppMark::kDiscRgb); // left of the figure
        // The head is in the upper half (rows run top first) and the gap below it is disc.
        float headY = 1 - (AppMark::kFigureInset + 0.68f * (1 - 2 * AppMark::kFigureInset));
        EXPECT_EQ(RgbAt(icon, size, 0.5f, headY), AppMark::kFigureRgb) << size;
        EXPECT_EQ(RgbAt(icon, size, 0.5f, 1 - headY), AppMark::kFigureRgb) << size; // the shoulders
        EXPECT_EQ(RgbAt(icon, size, 0.5f, 0.12f), AppMark::kDiscRgb) << size;       // above the head
    }
}

TEST(AppMark, BelowTheShouldersIsOnlyTheDisc) {
    // The figure's flat bottom, in rows from the top; past its smoothed edge (a row) only the
    // disc's colour is left.
    const float cut = 1 - (AppMark::kFigureInset + 0.12f * (1 - 2 * AppMark::kFigureInset));
    for (int size : {48, 128, 256, 512}) {
        std::vector<uint8_t> icon = AppMark::DrawIcon(size);
        for (int y = static_cast<int>(cut * size) + 2; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const uint8_t* p = &icon[(size_t(y) * size + x) * 4];
                if (p[3] == 0) continue;
                uint32_t rgb = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
                ASSERT_EQ(rgb, AppMark::kDiscRgb) << size << " px at " << x << ", " << y;
            }
    }
}

} // namespace
