/*
 * Exercises textures from creation to upload tracking: decoding PNG and JPEG, pixel access,
 * encoding, delayed loading and copying from render targets. Fixtures describe pictures with the
 * top row first while textures keep the bottom row first, so comparisons flip y. Lazy textures get
 * a callback that counts its runs, which shows when decoding happens and how often. The pixel
 * limit, the pixel source and the active render target are static state, so tests that change them
 * put them back or let scope exit clear them.
 */
#include "platform/assets/Texture2D.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Sprite.h"
#include "tests/assets/ImageFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

using namespace engine;
using fixtures::Bytes;
using fixtures::PngForm;
using ::testing::HasSubstr;

namespace {

// Checks every pixel: texture row y is the picture's row (height - 1 - y) counted from the top.
void ExpectSamePicture(const Texture2D& texture, const fixtures::Picture& picture, bool withAlpha = true) {
    // A size mismatch returns from this helper at once, so the indexing below stays in range. The
    // calling test goes on.
    ASSERT_EQ(texture.width(), picture.width);
    ASSERT_EQ(texture.height(), picture.height);
    const auto pixels = texture.GetPixels32();
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            Color32 want = picture.At(x, picture.height - 1 - y);
            // RGB24 has no alpha and reads back as 255, whatever the picture held.
            if (!withAlpha) want.a = 255;
            const Color32 got = pixels[size_t(y) * texture.width() + x];
            ASSERT_EQ(got, want) << "pixel (" << x << ", " << y << ")";
        }
}

// Runs the call and returns the text of its ImageError. Without one it returns a marker that no
// expected text matches, so the caller's check fails; other exception types pass through.
std::string ThrownMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const ImageError& e) {
        return e.what();
    }
    return "<no ImageError>";
}

} // namespace

class PngFormTest : public ::testing::TestWithParam<PngForm> {};

TEST_P(PngFormTest, DecodesToRgbaAndRgbWithTheBottomRowFirst) {
    const auto picture = fixtures::SamplePicture(GetParam(), 9, 7); // odd sizes exercise every interlace pass
    const Bytes png = fixtures::EncodePng(GetParam(), picture);

    Texture2D rgba(64, 64);
    rgba.LoadImage(png);
    EXPECT_EQ(rgba.format(), TextureFormat::RGBA32);
    ExpectSamePicture(rgba, picture);

    Texture2D rgb(64, 64, TextureFormat::RGB24);
    rgb.LoadImage(png);
    EXPECT_EQ(rgb.format(), TextureFormat::RGB24);
    EXPECT_EQ(rgb.DataSize(), size_t(9 * 7 * 3));
    ExpectSamePicture(rgb, picture, /*withAlpha=*/false);
}

INSTANTIATE_TEST_SUITE_P(AllForms, PngFormTest,
                         ::testing::Values(PngForm::RGBA8, PngForm::RGB8, PngForm::Palette8, PngForm::Grey8,
                                           PngForm::GreyAlpha8, PngForm::RGBA16, PngForm::Grey1,
                                           PngForm::InterlacedRGBA8),
                         [](const auto& info) { return std::string(fixtures::Name(info.param)); });

TEST(Texture2DTest, InterlacedFixtureIsReallyInterlaced) {
    const Bytes png =
        fixtures::EncodePng(PngForm::InterlacedRGBA8, fixtures::SamplePicture(PngForm::RGBA8, 9, 7));
    // Guards the parameterized test above: if the encoder wrote a plain PNG, the interlaced form
    // would pass without testing interlacing. 1 is the PNG code for Adam7.
    EXPECT_EQ(fixtures::DecodePng(png).interlace, 1);
}

TEST(Texture2DTest, DecodesJpegWithTheBottomRowFirst) {
    // Top half red, bottom half blue, in whole 8 x 8 blocks so the colours stay clean.
    fixtures::Picture picture{16, 16, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.topFirst.push_back(y < 8 ? Color32{220, 20, 20, 255} : Color32{20, 20, 220, 255});
    Texture2D texture(64, 64);
    texture.LoadImage(fixtures::EncodeJpeg(picture));
    ASSERT_EQ(texture.width(), 16);
    ASSERT_EQ(texture.height(), 16);
    // Texture row 2 is picture row 13, in the blue half; texture row 13 is picture row 2, in the
    // red half.
    const Color bottom = texture.GetPixel(3, 2), top = texture.GetPixel(12, 13);
    // JPEG is lossy, so bounds replace exact values: 220 / 255 is about 0.86 and 20 / 255 about
    // 0.08.
    EXPECT_GT(bottom.b, 0.8f);
    EXPECT_LT(bottom.r, 0.2f);
    EXPECT_GT(top.r, 0.8f);
    EXPECT_LT(top.b, 0.2f);
    EXPECT_EQ(bottom.a, 1.0f);
}

TEST(Texture2DTest, BadFilesGiveAClearErrorAndLeaveTheTextureAsItWas) {
    const Bytes png = fixtures::EncodePng(PngForm::RGBA8, fixtures::SamplePicture(PngForm::RGBA8, 8, 8));
    const Bytes jpeg = fixtures::EncodeJpeg(fixtures::SamplePicture(PngForm::RGB8, 16, 16));
    Bytes corruptPng = png;
    corruptPng[png.size() / 2] ^= 0x5A; // inside the image data: its checksum no longer matches
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
        ImageError::Kind kind; // what the user is told
    };
    using K = ImageError::Kind;
    // The 20-byte cut ends right after the width field: 8 signature bytes, 4 for the chunk length,
    // 4 for its type and 4 for the width.
    const Case cases[] = {
        {"empty", {}, "empty", K::Damaged},
        {"unknown kind", fixtures::ToBytes("GIF89a not really a picture"), "not a PNG or JPEG",
         K::NotAPicture},
        {"PNG cut in the header", Bytes(png.begin(), png.begin() + 20), "PNG", K::Damaged},
        {"PNG cut in the data", Bytes(png.begin(), png.begin() + png.size() / 2), "PNG", K::Damaged},
        {"PNG with a damaged byte", corruptPng, "PNG", K::Damaged},
        {"JPEG cut in the header", Bytes(jpeg.begin(), jpeg.begin() + 40), "JPEG", K::Damaged},
        {"JPEG cut in the data", Bytes(jpeg.begin(), jpeg.end() - jpeg.size() / 3), "JPEG", K::Damaged},
        {"PNG over the pixel limit", fixtures::WithPngSize(png, 100000, 100000), "over the limit",
         K::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh texture with one known pixel, so that a resize or an overwrite by the failed
        // load would show.
        Texture2D texture(4, 4);
        texture.SetPixel(1, 1, Color::White());
        const uint64_t revision = texture.Revision();
        try {
            texture.LoadImage(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const ImageError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
            EXPECT_EQ(e.kind(), c.kind);
        }
        EXPECT_EQ(texture.width(), 4);
        EXPECT_EQ(texture.GetPixel(1, 1), Color::White());
        EXPECT_EQ(texture.Revision(), revision);
    }
}

TEST(Texture2DTest, RefusesHugeImagesFromTheHeader) {
    // Only the header claims the size; a decoder that allocated first would ask for 40 GB.
    const Bytes png = fixtures::EncodePng(PngForm::RGBA8, fixtures::SamplePicture(PngForm::RGBA8, 4, 4));
    const Bytes jpeg = fixtures::EncodeJpeg(fixtures::SamplePicture(PngForm::RGB8, 16, 16));
    Texture2D texture(4, 4);
    EXPECT_THAT(ThrownMessage([&] { texture.LoadImage(fixtures::WithPngSize(png, 100000, 100000)); }),
                HasSubstr("100000 x 100000 pixels, over the limit of 67108864 pixels"));
    EXPECT_THAT(ThrownMessage([&] { texture.LoadImage(fixtures::WithJpegSize(jpeg, 60000, 60000)); }),
                HasSubstr("over the limit"));
    EXPECT_EQ(texture.width(), 4);
}

TEST(Texture2DTest, PixelLimitIsASetting) {
    const Bytes png = fixtures::EncodePng(PngForm::RGBA8, fixtures::SamplePicture(PngForm::RGBA8, 4, 4));
    // The limit is shared by all textures, so it is saved and put back at the end.
    const uint64_t saved = Texture2D::MaxPixels();
    EXPECT_EQ(saved, 64u * 1024 * 1024);
    Texture2D texture(1, 1);
    // The picture has 16 pixels: a limit of 15 refuses it and a limit of 16 accepts it, so the
    // limit is inclusive.
    Texture2D::SetMaxPixels(15);
    EXPECT_THROW(texture.LoadImage(png), ImageError);
    Texture2D::SetMaxPixels(16);
    EXPECT_NO_THROW(texture.LoadImage(png));
    Texture2D::SetMaxPixels(saved);
}

TEST(Texture2DTest, EncodeToPngPutsTheTopRowFirstAndReadsBackEqual) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        SCOPED_TRACE(format == TextureFormat::RGBA32 ? "RGBA32" : "RGB24");
        Texture2D texture(5, 3, format);
        std::vector<Color32> pixels;
        // Fifteen pixels that all differ, so a swapped row or column shows. The largest product,
        // 14 * 17 = 238, still fits a byte.
        for (int i = 0; i < 15; ++i)
            pixels.push_back({uint8_t(i * 17), uint8_t(255 - i), uint8_t(i * 3), uint8_t(100 + i)});
        texture.SetPixels32(pixels);

        const Bytes png = texture.EncodeToPNG();
        // Read with the fixture decoder rather than LoadImage, so matching row-order mistakes in
        // both directions would not cancel out.
        const auto info = fixtures::DecodePng(png);
        EXPECT_EQ(info.colorType,
                  format == TextureFormat::RGBA32 ? 6 /* truecolour + alpha */ : 2 /* truecolour */);
        EXPECT_EQ(info.bitDepth, 8);
        // The PNG's first row is texture row 2 (the top one).
        Color32 topLeft = pixels[10];
        if (format == TextureFormat::RGB24) topLeft.a = 255;
        EXPECT_EQ(info.picture.At(0, 0), topLeft);

        Texture2D back(1, 1, format);
        back.LoadImage(png);
        EXPECT_EQ(back.width(), 5);
        EXPECT_EQ(back.height(), 3);
        EXPECT_EQ(back.GetPixels32(), texture.GetPixels32());
    }
}

TEST(Texture2DTest, PixelsAreStoredBottomRowFirst) {
    Texture2D texture(3, 2);
    texture.SetPixel(0, 0, Color{1, 0, 0, 1});
    texture.SetPixel(2, 1, Color{0, 0, 1, 0.5f});
    const auto all = texture.GetPixels();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(all[5].b, 1.0f);
    // Raw bytes: RGBA8, lower-left pixel first, top-right last.
    const uint8_t* data = texture.Data();
    EXPECT_EQ(data[0], 255);
    EXPECT_EQ(data[3], 255);
    // Pixel (2, 1) has index 1 * 3 + 2 = 5; offset 2 in its four bytes is blue and offset 3 alpha.
    // 0.5 * 255 = 127.5 is stored as 128.
    EXPECT_EQ(data[5 * 4 + 2], 255);
    EXPECT_EQ(data[5 * 4 + 3], 128);
}

TEST(Texture2DTest, ReadsOutsideClampAndSingleWritesOutsideAreIgnored) {
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, Color::White());
    // Coordinates clamp to the nearest edge: (5, 9) reads (1, 1) and (-3, -1) reads (0, 0), still
    // clear.
    EXPECT_EQ(texture.GetPixel(5, 9), Color::White());
    EXPECT_EQ(texture.GetPixel(-3, -1), Color::Clear());
    // An unchecked index for (2, 0) would land on (0, 1), so the full comparison below makes sure
    // no neighbour was hit.
    texture.SetPixel(2, 0, Color::White());
    texture.SetPixel(-1, 0, Color::White());
    EXPECT_EQ(texture.GetPixels32(), (std::vector<Color32>{{}, {}, {}, {255, 255, 255, 255}}));
}

TEST(Texture2DTest, Rgb24IsOpaque) {
    Texture2D texture(2, 1, TextureFormat::RGB24);
    // 0.2, 0.4 and 0.6 times 255 give 51, 102 and 153; the alpha of 0.1 is discarded.
    texture.SetPixel(0, 0, Color{0.2f, 0.4f, 0.6f, 0.1f});
    EXPECT_EQ(texture.BytesPerPixel(), 3);
    EXPECT_EQ(texture.GetPixel(0, 0).a, 1.0f);
    EXPECT_EQ(texture.GetPixels32()[0], (Color32{51, 102, 153, 255}));
}

TEST(Texture2DTest, BlockReadsAndWrites) {
    Texture2D texture(4, 4);
    // Six pixels fill the 3 x 2 block over columns 1 to 3 and rows 2 to 3.
    const std::vector<Color> block(6, Color{0, 1, 0, 1});
    texture.SetPixels(1, 2, 3, 2, block);
    EXPECT_EQ(texture.GetPixel(0, 2), Color::Clear());
    EXPECT_EQ(texture.GetPixel(1, 2), (Color{0, 1, 0, 1}));
    EXPECT_EQ(texture.GetPixel(3, 3), (Color{0, 1, 0, 1}));
    EXPECT_EQ(texture.GetPixel(1, 1), Color::Clear());
    EXPECT_EQ(texture.GetPixels(1, 2, 3, 2), block);
    EXPECT_EQ(texture.GetPixels(0, 1, 2, 2), (std::vector<Color>{{}, {}, {}, {0, 1, 0, 1}}));

    // Block access throws instead of clamping: 2 + 3 exceeds the width of 4, and 3 + 2 the height.
    // The checks after these two use valid areas with the wrong number of pixels.
    EXPECT_THROW(texture.GetPixels(2, 2, 3, 1), std::out_of_range);
    EXPECT_THROW(texture.SetPixels(0, 3, 1, 2, std::vector<Color>(2)), std::out_of_range);
    EXPECT_THROW(texture.SetPixels(0, 0, 2, 2, std::vector<Color>(3)), std::invalid_argument);
    EXPECT_THROW(texture.SetPixels(std::vector<Color>(15)), std::invalid_argument);
    EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(17)), std::invalid_argument);
}

TEST(Texture2DTest, SettingsAndRevision) {
    Texture2D texture(64, 16, TextureFormat::RGBA32, true);
    EXPECT_EQ(texture.filterMode(), FilterMode::Bilinear);
    texture.SetFilterMode(FilterMode::Point);
    EXPECT_EQ(texture.filterMode(), FilterMode::Point);
    EXPECT_TRUE(texture.mipChain());
    // 64, 32, 16, 8, 4, 2, 1: the longer side sets the count, and the shorter one stops at 1.
    EXPECT_EQ(texture.mipmapCount(), 7);
    EXPECT_EQ(Texture2D(64, 16).mipmapCount(), 1);

    const uint64_t before = texture.Revision();
    texture.SetPixel(0, 0, Color::White());
    EXPECT_EQ(texture.Revision(), before); // writes alone do not ask for an upload
    texture.Apply();
    EXPECT_EQ(texture.Revision(), before + 1);
    texture.LoadImage(fixtures::EncodePng(PngForm::RGB8, fixtures::SamplePicture(PngForm::RGB8, 2, 2)));
    // Loading moves the revision on by itself, with no Apply needed.
    EXPECT_GT(texture.Revision(), before + 1);

    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
}

TEST(Texture2DTest, LazyTextureDecodesOnFirstPixelAccessOnly) {
    const auto picture = fixtures::SamplePicture(PngForm::RGBA8, 6, 4);
    int loads = 0;
    // The size is given up front, so width, height and sprite bounds work before the loader runs.
    auto texture = Texture2D::Lazy(6, 4, [&] {
        ++loads;
        return fixtures::EncodePng(PngForm::RGBA8, picture);
    });
    texture->SetName("page0");
    EXPECT_FALSE(texture->IsLoaded());
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->height(), 4);
    auto sprite = Sprite::Create(texture, Rect{0, 0, 3, 4}, Vector2(0.5f, 0.5f));
    texture->Apply();
    EXPECT_EQ(loads, 0);

    EXPECT_EQ(texture->GetPixels32()[0], picture.At(0, 3));
    EXPECT_TRUE(texture->IsLoaded());
    ExpectSamePicture(*texture, picture);
    texture->Data();
    EXPECT_EQ(loads, 1);
}

TEST(Texture2DTest, LazyTextureFailuresAreReportedOnUseAndRetried) {
    int loads = 0;
    // Captured by reference, so each change below alters what the next attempt loads.
    Bytes bytes = fixtures::ToBytes("broken");
    auto texture = Texture2D::Lazy(2, 2, [&] {
        ++loads;
        return bytes;
    });
    texture->SetName("thumbs");
    EXPECT_THAT(ThrownMessage([&] { texture->GetPixel(0, 0); }), HasSubstr("\"thumbs\""));
    EXPECT_FALSE(texture->IsLoaded());

    bytes = fixtures::EncodePng(PngForm::RGBA8, fixtures::SamplePicture(PngForm::RGBA8, 3, 2));
    EXPECT_THAT(ThrownMessage([&] { texture->Data(); }), HasSubstr("is 3 x 2, expected 2 x 2"));

    bytes = fixtures::EncodePng(PngForm::RGBA8, fixtures::SamplePicture(PngForm::RGBA8, 2, 2));
    EXPECT_NO_THROW(texture->Data());
    EXPECT_TRUE(texture->IsLoaded());
    // Two failures and one success: a failed load is not remembered, so each use tries again.
    EXPECT_EQ(loads, 3);
}

TEST(Texture2DTest, LazyTexturesLoadedTogetherDecodeOnceAndFailuresStayLazy) {
    std::vector<fixtures::Picture> pictures;
    std::vector<std::shared_ptr<Texture2D>> textures;
    // Atomic so the count stays right if loaders run on several threads.
    std::atomic<int> loads{0};
    for (int i = 0; i < 6; ++i) {
        // Different widths, 5 to 10, so a picture delivered to the wrong texture would be noticed.
        pictures.push_back(fixtures::SamplePicture(PngForm::RGBA8, 5 + i, 3));
        Bytes png = fixtures::EncodePng(PngForm::RGBA8, pictures.back());
        textures.push_back(Texture2D::Lazy(5 + i, 3, [&loads, png] {
            ++loads;
            return png;
        }));
    }
    auto broken = Texture2D::Lazy(2, 2, [&loads] {
        ++loads;
        return fixtures::ToBytes("broken");
    });
    broken->SetName("broken");
    Texture2D loaded(2, 2);
    // Each listed twice, a texture that is not lazy and a null one among them.
    std::vector<const Texture2D*> list{&loaded, nullptr, broken.get()};
    for (auto& t : textures)
        list.insert(list.end(), {t.get(), t.get()});

    Texture2D::LoadTogether(list);
    // Six pictures plus the broken one: duplicates are loaded once, and the loaded and null
    // entries are skipped.
    EXPECT_EQ(loads, 7);
    for (size_t i = 0; i < textures.size(); ++i) {
        ASSERT_TRUE(textures[i]->IsLoaded());
        ExpectSamePicture(*textures[i], pictures[i]);
    }
    // The failed texture did not stop the others or make LoadTogether throw; its error appears
    // when it is used.
    EXPECT_FALSE(broken->IsLoaded());
    EXPECT_THAT(ThrownMessage([&] { broken->Data(); }), HasSubstr("\"broken\""));
}

TEST(Texture2DTest, PixelsDrawnByCodeAreMadeOnFirstUseAndMustFitTheTexture) {
    int draws = 0;
    // Extra bytes the callback appends, to make its result the wrong size on demand.
    size_t extra = 0;
    auto texture = Texture2D::LazyPixels(2, 1, [&] {
        ++draws;
        std::vector<uint8_t> rows{255, 0, 0, 255, 0, 0, 255, 128};
        rows.resize(rows.size() + extra);
        return rows;
    });
    EXPECT_FALSE(texture->IsLoaded());
    extra = 1;
    EXPECT_THAT(ThrownMessage([&] { texture->Data(); }), HasSubstr("9 bytes, expected 8"));
    EXPECT_FALSE(texture->IsLoaded());
    extra = 0;
    EXPECT_EQ(texture->GetPixels32()[1], (Color32{0, 0, 255, 128}));
    EXPECT_TRUE(texture->IsLoaded());
    texture->GetPixel(0, 0);
    // One refused draw and one accepted; the later read draws nothing.
    EXPECT_EQ(draws, 2);
}

namespace {
// Reads from the active render texture, as the null backend does.
class ActiveTargetSource : public PixelSource {
public:
    void ReadPixels(const Rect& source, Texture2D& dest, int destX, int destY) override {
        RenderTexture::Active()->CopyTo(source, dest, destX, destY);
    }
};
} // namespace

TEST(Texture2DTest, ReadPixelsGoesThroughTheInstalledSource) {
    Texture2D texture(4, 4, TextureFormat::RGB24);
    Texture2D::SetPixelSource(nullptr);
    EXPECT_THROW(texture.ReadPixels(Rect{0, 0, 4, 4}, 0, 0), std::runtime_error);

    ActiveTargetSource source;
    Texture2D::SetPixelSource(&source);
    {
        // Its own scope destroys the target before the check that no target is active.
        RenderTexture target(8, 6, "capture");
        target.Fill({10, 20, 30, 255});
        // (3 * 8 + 5) * 4 = 116 is the red byte of that pixel.
        target.Pixels()[(size_t(3) * 8 + 5) * 4] = 200; // pixel (5, 3) gets more red
        RenderTexture::SetActive(&target);
        // Column 8 and row 6 of the source lie outside the target; those pixels are left alone.
        texture.ReadPixels(Rect{5, 3, 4, 4}, 0, 0);
        const auto px = texture.GetPixels32();
        // Source (5, 3) lands at (0, 0), and (7, 5), the last column and row of the target, at (2,
        // 2). The other two stay at the opaque black of a new RGB24 texture.
        EXPECT_EQ(px[0], (Color32{200, 20, 30, 255}));
        EXPECT_EQ(px[2 * 4 + 2], (Color32{10, 20, 30, 255}));
        EXPECT_EQ(px[0 * 4 + 3], (Color32{0, 0, 0, 255}));
        EXPECT_EQ(px[3 * 4 + 0], (Color32{0, 0, 0, 255}));
    }
    EXPECT_EQ(RenderTexture::Active(), nullptr); // a destroyed target leaves the screen active
    // The source is a local object, so the static pointer to it is cleared before it goes out of
    // scope.
    Texture2D::SetPixelSource(nullptr);
}

TEST(RenderTextureTest, CopyToClipsAtBothPictures) {
    RenderTexture target(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Each pixel stores its own coordinates in red and green, so a result tells where it
            // came from.
            uint8_t* p = &target.Pixels()[(size_t(y) * 4 + x) * 4];
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[3] = 255;
        }
    EXPECT_EQ(target.GetPixel(2, 3), (Color32{2, 3, 0, 255}));
    Texture2D texture(3, 3);
    // Source starts one pixel left of the target; destination runs one pixel past the texture.
    target.CopyTo(Rect{-1, 1, 3, 3}, texture, 1, 0);
    const auto px = texture.GetPixels32();
    EXPECT_EQ(px[0 * 3 + 0], Color32{}); // untouched
    EXPECT_EQ(px[0 * 3 + 1], Color32{}); // source column -1 does not exist
    // Only source column 0 survives both clips: column -1 is missing, and column 1 would land at
    // 3, past the texture.
    EXPECT_EQ(px[0 * 3 + 2], (Color32{0, 1, 0, 255}));
    EXPECT_EQ(px[2 * 3 + 2], (Color32{0, 3, 0, 255}));
    EXPECT_NE(RenderTexture(1, 1).id(), target.id());
}

TEST(Texture2D, BlockAppliesListTheChangedBlocksUntilAWholeApply) {
    engine::Texture2D t(8, 8);
    uint64_t start = t.Revision();
    t.Apply(engine::Texture2D::Region{1, 2, 3, 4});
    t.Apply(engine::Texture2D::Region{6, 6, 5, 5}); // clipped to the texture
    auto changes = t.ChangesSince(start);
    // No value means the whole texture must be uploaded, while an empty list means nothing
    // changed.
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->size(), 2u);
    EXPECT_EQ((*changes)[1].x, 6);
    // Starting at 6 with width 5 would end at 11; the texture is 8 wide, so 2 remain.
    EXPECT_EQ((*changes)[1].width, 2);
    // Each block apply raises the revision by one, so start + 1 lies between the two.
    EXPECT_EQ(t.ChangesSince(start + 1)->size(), 1u) << "only what came after that revision";
    t.Apply();
    EXPECT_FALSE(t.ChangesSince(start)) << "a whole apply: everything uploads again";
    EXPECT_TRUE(t.ChangesSince(t.Revision())->empty());
}
