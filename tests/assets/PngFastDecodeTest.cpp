/*
 * Compares the fast PNG decoder with libspng, which serves as the reference for the pixels. Files
 * go through ReadHeader and then Decode, and there are three outcomes to tell apart: pixels, an
 * empty result that leaves the file to libspng, and an ImageError for damaged data. FastPixels
 * accepts only the first, so a silent fallback can't pass for a fast decode. Damaged files are
 * made by splitting a good PNG, changing one thing and joining it again. Where the fallback itself
 * matters, ImageCodec::Decode is called to get the final result.
 */
#include "platform/assets/PngFastDecode.h"

#include "platform/assets/ImageCodec.h"
#include "platform/assets/ImageError.h"
#include "tests/assets/ImageFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <random>
#include <tuple>

using namespace engine;
using fixtures::Bytes;
using fixtures::PngChunk;
using fixtures::PngFilter;
using fixtures::PngForm;
using ::testing::HasSubstr;

namespace {

// Random colours, half of them from a few levels so that the Paeth predictor meets ties as well as
// every byte value.
fixtures::Picture NoisePicture(PngForm form, int width, int height) {
    fixtures::Picture p{width, height, {}};
    std::mt19937 random(7);
    // Half the values come from 0, 85, 170 and 255, so equal neighbours are common; the other half
    // span the whole byte range.
    auto channel = [&] { return uint8_t(random() % 2 ? random() % 256 : random() % 4 * 85); };
    for (int i = 0; i < width * height; ++i) {
        Color32 c{channel(), channel(), channel(), channel()};
        if (form == PngForm::RGB8) c.a = 255;
        p.topFirst.push_back(c);
    }
    return p;
}

// What libspng makes of the file, in our row order (bottom first).
Bytes ReferencePixels(const Bytes& png, int channels) {
    // Rows are walked from the last to the first because a Picture has its top row first. With 3
    // channels the alpha is dropped, not blended.
    const auto info = fixtures::DecodePng(png);
    Bytes out;
    for (int y = info.height - 1; y >= 0; --y)
        for (int x = 0; x < info.width; ++x) {
            const Color32 c = info.picture.At(x, y);
            out.insert(out.end(), {c.r, c.g, c.b});
            if (channels == 4) out.push_back(c.a);
        }
    return out;
}

// Decodes on the fast path alone; a file it passes on to libspng fails the test.
Bytes FastPixels(const Bytes& png, int channels) {
    // Both ways out record a failure and return no pixels, so the caller's comparison fails as
    // well instead of crashing.
    const auto fast = PngFastDecode::ReadHeader(png);
    if (!fast) {
        ADD_FAILURE() << "the fast path did not take the header";
        return {};
    }
    auto image = fast->Decode(channels);
    if (!image) {
        ADD_FAILURE() << "the fast path passed the file on";
        return {};
    }
    EXPECT_EQ(image->width, int(fast->Width()));
    EXPECT_EQ(image->height, int(fast->Height()));
    return std::move(image->pixels);
}

// The size must be exact: with a null pointer for the actual size, libdeflate also reports an
// error when the stream yields fewer bytes.
Bytes Inflate(const Bytes& zlib, size_t size) {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    Bytes out(size);
    const auto result = libdeflate_zlib_decompress(d, zlib.data(), zlib.size(), out.data(), size, nullptr);
    libdeflate_free_decompressor(d);
    if (result != LIBDEFLATE_SUCCESS) throw std::runtime_error("fixture inflate failed");
    return out;
}

// The buffer starts at the worst-case size and is then trimmed to the size the compressor returns.
Bytes Deflate(const Bytes& raw) {
    libdeflate_compressor* c = libdeflate_alloc_compressor(6);
    Bytes out(libdeflate_zlib_compress_bound(c, raw.size()));
    out.resize(libdeflate_zlib_compress(c, raw.data(), raw.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
}

// Works on const and changeable lists alike and returns the first match. The reference is good
// only until chunks are added to or removed from the list.
template <typename Chunks> auto& Find(Chunks& chunks, const std::string& type) {
    for (auto& c : chunks)
        if (c.type == type) return c;
    throw std::runtime_error("fixture PNG: no " + type + " chunk");
}

// Returns a marker text when nothing is thrown, so the caller's message check fails with a
// readable reason. Exceptions of other types pass through.
std::string ThrownMessage(const Bytes& png) {
    try {
        ImageCodec::Decode(png, 4, 1u << 20);
    } catch (const ImageError& e) {
        return e.what();
    }
    return "<no ImageError>";
}

constexpr int kWidth = 21, kHeight = 9; // odd, so rows do not split evenly into 8-byte words

} // namespace

class PngFastFilterTest : public ::testing::TestWithParam<std::tuple<PngForm, PngFilter>> {};

TEST_P(PngFastFilterTest, MatchesLibspngForEveryRowFilter) {
    const auto [form, filter] = GetParam();
    const Bytes png = fixtures::EncodePng(form, NoisePicture(form, kWidth, kHeight), filter);

    // The fixture really uses the filter asked for on every row.
    auto chunks = fixtures::SplitPng(png);
    // One filter byte comes before the pixels of each row: 1 + 21 * 4 = 85 bytes for RGBA8, 1 + 21
    // * 3 = 64 for RGB8.
    const size_t stride = 1 + kWidth * (form == PngForm::RGBA8 ? 4 : 3);
    // Only the first IDAT is inflated, so this also fails if the encoder ever spreads the stream
    // over several.
    const Bytes raw = Inflate(Find(chunks, "IDAT").data, stride * kHeight);
    // PNG numbers its filters from 0 (None) to 4 (Paeth). PngFilter has Adaptive in front, so its
    // values are one higher and their order must follow PNG's. Adaptive may pick any filter per
    // row, so there is nothing to check.
    if (filter != PngFilter::Adaptive) {
        for (int y = 0; y < kHeight; ++y)
            ASSERT_EQ(raw[y * stride], int(filter) - 1) << "row " << y;
    }

    // Asking for 4 and for 3 channels makes each form run both as stored and with the alpha added
    // or dropped.
    for (int channels : {4, 3}) {
        SCOPED_TRACE(channels);
        EXPECT_EQ(FastPixels(png, channels), ReferencePixels(png, channels));
    }
}

INSTANTIATE_TEST_SUITE_P(RgbAndRgba, PngFastFilterTest,
                         ::testing::Combine(::testing::Values(PngForm::RGBA8, PngForm::RGB8),
                                            ::testing::Values(PngFilter::Adaptive, PngFilter::None,
                                                              PngFilter::Sub, PngFilter::Up,
                                                              PngFilter::Average, PngFilter::Paeth)),
                         [](const auto& info) {
                             return std::string(fixtures::Name(std::get<0>(info.param))) + "_" +
                                    fixtures::Name(std::get<1>(info.param));
                         });

TEST(PngFastDecodeTest, DamagedOrCutImageDataIsRefused) {
    const Bytes png = fixtures::EncodePng(PngForm::RGBA8, NoisePicture(PngForm::RGBA8, kWidth, kHeight));
    const auto chunks = fixtures::SplitPng(png);
    // Works on a copy, so the cases don't affect each other. JoinPng computes fresh CRCs, which
    // lets the damage get past the chunk check and reach the later ones.
    auto changed = [&](auto change) {
        auto copy = chunks;
        change(copy, Find(copy, "IDAT"));
        return fixtures::JoinPng(copy);
    };
    const size_t stride = 1 + kWidth * 4;
    const Bytes raw = Inflate(Find(chunks, "IDAT").data, stride * kHeight);

    // Offset just behind the IDAT's CRC, starting after the signature. Cutting 20 bytes before it
    // removes the 4 CRC bytes and the last 16 bytes of data.
    size_t idatEnd = 8;
    for (const auto& c : chunks) {
        idatEnd += 12 + c.data.size();
        if (c.type == "IDAT") break;
    }
    struct Case {
        const char* name;
        Bytes png;
        const char* message;
    };
    const Case cases[] = {
        // The data itself is whole: only the CRC tells.
        {"IDAT CRC", changed([](auto&, PngChunk& idat) {
             Bytes covered = fixtures::ToBytes("IDAT");
             covered.insert(covered.end(), idat.data.begin(), idat.data.end());
             // Flipping one bit of the right CRC guarantees a mismatch.
             idat.crc = fixtures::Crc32(covered.data(), covered.size()) ^ 1;
         }),
         "chunk IDAT is damaged (CRC mismatch)"},
        {"file cut inside the IDAT", Bytes(png.begin(), png.begin() + long(idatEnd) - 20), "cut short"},
        {"stream cut, chunk CRC fixed",
         changed([](auto&, PngChunk& idat) { idat.data.resize(idat.data.size() / 2); }),
         "the image data is damaged"},
        {"Adler-32 damaged", changed([](auto&, PngChunk& idat) { idat.data.back() ^= 0x10; }),
         "the image data is damaged"},
        {"last row missing", changed([&](auto&, PngChunk& idat) {
             // Compressed anew, the stream is valid in itself with a correct checksum; only the
             // number of bytes shows that a row is missing.
             idat.data = Deflate(Bytes(raw.begin(), raw.end() - long(stride)));
         }),
         "the image data is cut short"},
        {"unknown row filter", changed([&](auto&, PngChunk& idat) {
             Bytes bad = raw;
             // The filter byte of the fourth row. 5 is the first value PNG does not define.
             bad[3 * stride] = 5;
             idat.data = Deflate(bad);
         }),
         "unknown row filter 5"},
        {"no image data", changed([](auto& all, PngChunk&) {
             std::erase_if(all, [](const PngChunk& c) { return c.type == "IDAT"; });
         }),
         "no image data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PngFastDecode::ReadHeader(c.png)); // refused by the fast path, not by libspng
        EXPECT_THAT(ThrownMessage(c.png), HasSubstr(c.message));
    }
}

TEST(PngFastDecodeTest, SplitDataAndChunksBesideItDecodeAsLibspngDoes) {
    const Bytes png = fixtures::EncodePng(PngForm::RGBA8, NoisePicture(PngForm::RGBA8, kWidth, kHeight));
    const Bytes want = ReferencePixels(png, 4);
    auto chunks = fixtures::SplitPng(png);
    const Bytes data = Find(chunks, "IDAT").data;
    // The data is divided at byte 10, so both parts must have something in them.
    ASSERT_GT(data.size(), 20u);

    // Image data in three IDAT chunks (one empty), after text chunks of which one is damaged:
    // a damaged ancillary chunk is dropped, as libspng drops it.
    std::vector<PngChunk> split = {chunks.front(),
                                   {"tEXt", fixtures::ToBytes(std::string("Title\0skin", 10)), std::nullopt},
                                   {"tEXt", fixtures::ToBytes(std::string("Author\0me", 9)), 12345u},
                                   {"IDAT", Bytes(data.begin(), data.begin() + 10), std::nullopt},
                                   {"IDAT", {}, std::nullopt},
                                   {"IDAT", Bytes(data.begin() + 10, data.end()), std::nullopt},
                                   chunks.back()};
    // The text lengths 10 and 9 are given because the strings contain a zero byte, where a plain
    // conversion would stop. 12345 replaces the computed CRC of the second text chunk.
    EXPECT_EQ(FastPixels(fixtures::JoinPng(split), 4), want);

    // Whatever follows the image data is not needed for the pixels: a file cut in its IEND loads.
    EXPECT_EQ(FastPixels(Bytes(png.begin(), png.end() - 4), 4), want);
}

TEST(PngFastDecodeTest, OtherFormsGoToLibspng) {
    // These forms are turned down from the header alone, before any image data is read.
    for (PngForm form : {PngForm::Palette8, PngForm::Grey8, PngForm::GreyAlpha8, PngForm::RGBA16,
                         PngForm::Grey1, PngForm::InterlacedRGBA8}) {
        SCOPED_TRACE(fixtures::Name(form));
        EXPECT_FALSE(
            PngFastDecode::ReadHeader(fixtures::EncodePng(form, fixtures::SamplePicture(form, 5, 3))));
    }

    // An RGB file with a transparency key: the keyed colour must come out transparent.
    const auto picture = NoisePicture(PngForm::RGB8, kWidth, kHeight);
    auto chunks = fixtures::SplitPng(fixtures::EncodePng(PngForm::RGB8, picture));
    const Color32 key = picture.At(2, 1);
    // The key goes right after IHDR, ahead of the image data. It holds three 16-bit samples, high
    // byte first, so an 8-bit value has a 0 before it.
    chunks.insert(chunks.begin() + 1, PngChunk{"tRNS", {0, key.r, 0, key.g, 0, key.b}, std::nullopt});
    const Bytes keyed = fixtures::JoinPng(chunks);
    // The header is that of a plain RGB file, so it is accepted. The transparency key makes Decode
    // give the file up, with an empty result and not an error.
    ASSERT_TRUE(PngFastDecode::ReadHeader(keyed));
    EXPECT_FALSE(PngFastDecode::ReadHeader(keyed)->Decode(4));
    const DecodedImage image = ImageCodec::Decode(keyed, 4, 1u << 20);
    EXPECT_EQ(image.pixels, ReferencePixels(keyed, 4));
    // Row 1 from the top is row 9 - 1 - 1 = 7 from the bottom, so the alpha is at (7 * 21 + 2) * 4
    // + 3 = 599.
    EXPECT_EQ(image.pixels[size_t((kHeight - 1 - 1) * kWidth + 2) * 4 + 3], 0);

    // A stream with more data than the rows need: libspng reads the rows and ignores the rest.
    auto longer = fixtures::SplitPng(fixtures::EncodePng(PngForm::RGBA8, NoisePicture(PngForm::RGBA8, 4, 3)));
    // Three rows of 1 + 16 bytes make 51; the 40 zero bytes added below bring the stream to 91.
    Bytes raw = Inflate(Find(longer, "IDAT").data, (1 + 4 * 4) * 3);
    // Taken before the stream is lengthened, so the expected pixels come from the ordinary file.
    const Bytes want = ReferencePixels(fixtures::JoinPng(longer), 4);
    raw.resize(raw.size() + 40, 0);
    Find(longer, "IDAT").data = Deflate(raw);
    const Bytes extra = fixtures::JoinPng(longer);
    EXPECT_FALSE(PngFastDecode::ReadHeader(extra)->Decode(4));
    EXPECT_EQ(ImageCodec::Decode(extra, 4, 1u << 20).pixels, want);
}
