#include "platform/assets/ImageCodec.h"
#include "platform/assets/ImageError.h"
#include "tests/assets/ImageFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using fixtures::Bytes;
using fixtures::PngForm;

namespace {

// The plain way: the whole picture, then each output pixel the rounded mean of its block.
DecodedImage ShrunkWhole(const Bytes& file, int channels, int fitW, int fitH) {
    DecodedImage whole = ImageCodec::Decode(file, channels, 1u << 24);
    const int w = whole.width, h = whole.height;
    const float scale = std::min(float(fitW) / float(w), float(fitH) / float(h));
    if (!(scale > 0) || scale > 0.75f) return whole;
    const int sw = std::max(1, int(std::ceil(float(w) * scale))),
              sh = std::max(1, int(std::ceil(float(h) * scale)));
    DecodedImage out{sw, sh, std::vector<uint8_t>(size_t(sw) * sh * channels)};
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const int y0 = y * h / sh, y1 = (y + 1) * h / sh, x0 = x * w / sw, x1 = (x + 1) * w / sw;
            const int area = (y1 - y0) * (x1 - x0);
            for (int c = 0; c < channels; ++c) {
                int sum = 0;
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx)
                        sum += whole.pixels[(size_t(sy) * w + sx) * channels + c];
                out.pixels[(size_t(y) * sw + x) * channels + c] = uint8_t((sum + area / 2) / area);
            }
        }
    return out;
}

// Pictures of every kind and shape fitted into cells of either orientation come out as the whole
// picture averaged down: the same size and the same pixels, whichever way they were decoded.
TEST(DecodeFitted, MatchesTheWholePictureAveragedDown) {
    struct Case {
        const char* what;
        Bytes file;
        int channels, fitW, fitH;
        int wantW, wantH;
    };
    auto png = [](PngForm form, int w, int h) {
        return fixtures::EncodePng(form, fixtures::SamplePicture(form, w, h));
    };
    const Case cases[] = {
        {"a stored preview in its cell", png(PngForm::RGBA8, 384, 384), 4, 150, 170, 150, 150},
        {"uneven blocks, RGB", png(PngForm::RGB8, 64, 40), 3, 24, 24, 24, 15},
        {"a tall cell fits the width", png(PngForm::RGBA8, 64, 64), 4, 16, 40, 16, 16},
        {"a palette", png(PngForm::Palette8, 16, 8), 4, 4, 4, 4, 2},
        {"interlaced rows", png(PngForm::InterlacedRGBA8, 64, 40), 4, 20, 20, 20, 13},
        {"a JPEG", fixtures::EncodeJpeg(fixtures::SamplePicture(PngForm::RGB8, 40, 40)), 4, 10, 10, 10, 10},
        {"shrunk by less than a quarter: whole", png(PngForm::RGBA8, 100, 100), 4, 80, 80, 100, 100},
        {"no cell: whole", png(PngForm::RGBA8, 30, 20), 4, 0, 0, 30, 20},
    };
    for (const Case& c : cases) {
        DecodedImage fitted = ImageCodec::DecodeFitted(c.file, c.channels, 1u << 24, c.fitW, c.fitH);
        DecodedImage expected = ShrunkWhole(c.file, c.channels, c.fitW, c.fitH);
        EXPECT_EQ(fitted.width, c.wantW) << c.what;
        EXPECT_EQ(fitted.height, c.wantH) << c.what;
        EXPECT_EQ(fitted.width, expected.width) << c.what;
        EXPECT_EQ(fitted.height, expected.height) << c.what;
        EXPECT_TRUE(fitted.pixels == expected.pixels) << c.what;
    }
}

TEST(DecodeFitted, RefusesDamagedAndOversizedPictures) {
    Bytes file = fixtures::EncodePng(PngForm::RGBA8, fixtures::SamplePicture(PngForm::RGBA8, 200, 200));
    Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
    EXPECT_THROW(ImageCodec::DecodeFitted(cut, 4, 1u << 24, 50, 50), ImageError);
    EXPECT_THROW(ImageCodec::DecodeFitted(file, 4, 100 * 100, 50, 50), ImageError);
    EXPECT_THROW(ImageCodec::DecodeFitted(Bytes{1, 2, 3}, 4, 1u << 24, 50, 50), ImageError);
}

// Whether a picture may need alpha, from its header and the chunks before its pixels: a list may
// keep a picture without alpha in three bytes a pixel. Anything unclear counts as alpha.
TEST(DecodeFitted, TellsPicturesWithAlphaFromOpaqueOnes) {
    auto png = [](PngForm form) { return fixtures::EncodePng(form, fixtures::SamplePicture(form, 6, 4)); };
    // An RGB PNG with a transparent colour: a tRNS chunk (its CRC is not read) after the header.
    Bytes keyed = png(PngForm::RGB8);
    const Bytes trns = {0, 0, 0, 6, 't', 'R', 'N', 'S', 0, 1, 0, 2, 0, 3, 0, 0, 0, 0};
    keyed.insert(keyed.begin() + 33, trns.begin(), trns.end());
    Bytes cut = png(PngForm::RGB8);
    cut.resize(40); // the header whole, the next chunk cut short
    const struct {
        const char* what;
        Bytes file;
        bool alpha;
    } cases[] = {
        {"RGBA", png(PngForm::RGBA8), true},
        {"RGB", png(PngForm::RGB8), false},
        {"grey", png(PngForm::Grey8), false},
        {"grey and alpha", png(PngForm::GreyAlpha8), true},
        {"16-bit RGBA", png(PngForm::RGBA16), true},
        {"a palette with transparency", png(PngForm::Palette8), true},
        {"RGB with a transparent colour", keyed, true},
        {"a JPEG", fixtures::EncodeJpeg(fixtures::SamplePicture(PngForm::RGB8, 8, 8)), false},
        {"cut before its pixels", cut, true},
        {"not a picture", Bytes{1, 2, 3}, true},
        {"empty", Bytes{}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageCodec::HasAlpha(c.file), c.alpha) << c.what;
}

} // namespace
