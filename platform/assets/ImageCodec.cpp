#include "platform/assets/ImageCodec.h"

#include "platform/assets/ImageError.h"
#include "platform/assets/PngFastDecode.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace engine {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Ancillary chunks (text, ICC profiles) are kept by libspng; cap them so that a small file cannot
// make it hold large amounts of memory.
constexpr size_t kChunkSizeLimit = 16u << 20;
constexpr size_t kChunkCacheLimit = 64u << 20;

bool IsPng(std::span<const uint8_t> b) {
    return b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0;
}
// The start-of-image marker FF D8 plus the FF that begins the next marker.
bool IsJpeg(std::span<const uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// PNG stores its integers high byte first: 00 00 02 80 gives 2 * 256 + 128 = 640. Each byte is
// widened before the shift, so one of 0x80 or more does not land in the sign bit of an int.
uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Being noreturn, it lets ReadHeader and Decode end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& message, ImageError::Kind kind = ImageError::Kind::Damaged) {
    throw ImageError(message, kind);
}

// Has to run before pixel storage is sized, since width and height come straight from the file.
void CheckSize(const char* kind, uint64_t width, uint64_t height, uint64_t maxPixels) {
    // libjpeg reports a header cut short as a picture of no pixels.
    if (width == 0 || height == 0)
        Fail(std::string("cannot decode ") + kind + " image: the header is truncated or damaged");
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass the
    // limit.
    if (width * height > maxPixels)
        Fail("the image is " + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels, over the limit of " + std::to_string(maxPixels) + " pixels",
             ImageError::Kind::TooLarge);
    // A long, thin picture can pass a generous pixel limit, yet each side must still fit the int
    // fields of DecodedImage.
    if (width > INT32_MAX || height > INT32_MAX)
        Fail(std::string("cannot decode ") + kind + " image: too large", ImageError::Kind::TooLarge);
}

// Swaps rows from both ends towards the middle, using one spare row. With 5 rows it swaps 0 with 4
// and 1 with 3; row 2 stays put.
void FlipRows(std::vector<uint8_t>& pixels, size_t rowBytes, int height) {
    std::vector<uint8_t> temp(rowBytes);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels.data() + top * rowBytes;
        uint8_t* b = pixels.data() + bottom * rowBytes;
        std::memcpy(temp.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, temp.data(), rowBytes);
    }
}

// Frees the context on every way out, including the exceptions thrown by Fail.
struct SpngDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngDeleter>;

struct TjDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDeleter>;

// A decoder over `bytes` with its header read and the size checked.
std::pair<SpngContext, spng_ihdr> OpenPng(std::span<const uint8_t> bytes, uint64_t maxPixels) {
    SpngContext ctx(spng_ctx_new(0));
    if (!ctx) Fail("cannot decode PNG image: out of memory");
    spng_set_chunk_limits(ctx.get(), kChunkSizeLimit, kChunkCacheLimit);
    spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr))
        Fail(std::string("cannot decode PNG image: ") + spng_strerror(err));
    CheckSize("PNG", ihdr.width, ihdr.height, maxPixels);
    return {std::move(ctx), ihdr};
}

DecodedImage DecodePng(std::span<const uint8_t> bytes, int channels, uint64_t maxPixels) {
    // Skin files are nearly all plain 8-bit RGBA; they skip libspng's row-by-row inflate.
    if (auto fast = PngFastDecode::ReadHeader(bytes)) {
        CheckSize("PNG", fast->Width(), fast->Height(), maxPixels);
        if (auto image = fast->Decode(channels)) return std::move(*image);
    }

    auto [ctx, ihdr] = OpenPng(bytes, maxPixels);

    // A PNG already stored as 8-bit RGBA (or RGB for an RGB texture) needs no conversion; asking for
    // its own form lets libspng skip the per-pixel work.
    const int wanted = channels == 4 ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    const int fmt = (ihdr.color_type == wanted && ihdr.bit_depth == 8) ? SPNG_FMT_PNG
                    : channels == 4                                    ? SPNG_FMT_RGBA8
                                                                       : SPNG_FMT_RGB8;
    size_t size = 0;
    if (int err = spng_decoded_image_size(ctx.get(), fmt, &size))
        Fail(std::string("cannot decode PNG image: ") + spng_strerror(err));

    DecodedImage image;
    image.width = static_cast<int>(ihdr.width);
    image.height = static_cast<int>(ihdr.height);
    const size_t rowBytes = size_t(image.width) * channels;
    if (size != rowBytes * image.height) Fail("cannot decode PNG image: unexpected decoded size");
    image.pixels.resize(size);
    if (ihdr.interlace_method == 0) {
        // Row by row, each written straight to its place counted from the bottom.
        if (int err =
                spng_decode_image(ctx.get(), nullptr, 0, fmt, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE))
            Fail(std::string("cannot decode PNG image: ") + spng_strerror(err));
        for (int row = image.height - 1; row >= 0; --row) {
            int err = spng_decode_row(ctx.get(), image.pixels.data() + row * rowBytes, rowBytes);
            if (err == SPNG_EOI && row == 0) break;
            if (err) Fail(std::string("cannot decode PNG image: ") + spng_strerror(err));
        }
    } else {
        if (int err = spng_decode_image(ctx.get(), image.pixels.data(), size, fmt, SPNG_DECODE_TRNS))
            Fail(std::string("cannot decode PNG image: ") + spng_strerror(err));
        FlipRows(image.pixels, rowBytes, image.height);
    }
    return image;
}

// Box-averages rows of a picture `width` x `height` (rows bottom first) into one `toWidth` x
// `toHeight`, taking the rows one at a time in any order of whole blocks: output pixel (x, y) is the
// rounded mean of the rows [y * height / toHeight, (y + 1) * height / toHeight) and the columns
// likewise.
class BoxShrink {
public:
    BoxShrink(int width, int height, int toWidth, int toHeight, int channels)
        : _w(width), _h(height), _tw(toWidth), _th(toHeight), _bpp(channels), _column(size_t(width)),
          _sums(size_t(toWidth) * channels) {
        for (int x = 0; x < _tw; ++x)
            for (int c = x * _w / _tw; c < (x + 1) * _w / _tw; ++c)
                _column[size_t(c)] = x;
        out.width = toWidth;
        out.height = toHeight;
        out.pixels.resize(size_t(toWidth) * toHeight * channels);
    }
    // Adds picture row `row` (counted from the bottom).
    void AddRow(int row, const uint8_t* pixels) {
        const int y = OutputRow(row);
        if (y != _current) {
            Flush();
            _current = y;
        }
        for (int x = 0; x < _w; ++x) {
            uint32_t* sum = &_sums[size_t(_column[size_t(x)]) * _bpp];
            for (int c = 0; c < _bpp; ++c)
                sum[c] += pixels[size_t(x) * _bpp + c];
        }
    }
    DecodedImage Finish() {
        Flush();
        return std::move(out);
    }

private:
    int OutputRow(int row) const {
        int y = static_cast<int>(int64_t(row) * _th / _h);
        // The block of output row y starts at y * h / th: step back or on to the one holding `row`.
        while (y > 0 && int64_t(y) * _h / _th > row)
            --y;
        while (y + 1 < _th && int64_t(y + 1) * _h / _th <= row)
            ++y;
        return y;
    }
    void Flush() {
        if (_current < 0) return;
        const int rows = static_cast<int>(int64_t(_current + 1) * _h / _th - int64_t(_current) * _h / _th);
        uint8_t* to = out.pixels.data() + size_t(_current) * _tw * _bpp;
        for (int x = 0; x < _tw; ++x) {
            const uint32_t area = uint32_t(rows) * uint32_t((x + 1) * _w / _tw - x * _w / _tw);
            for (int c = 0; c < _bpp; ++c) {
                uint32_t& sum = _sums[size_t(x) * _bpp + c];
                to[size_t(x) * _bpp + c] = static_cast<uint8_t>((sum + area / 2) / area);
                sum = 0;
            }
        }
        _current = -1;
    }

    int _w, _h, _tw, _th, _bpp;
    std::vector<int> _column; // the output column of each picture column
    std::vector<uint32_t> _sums;
    int _current = -1;
    DecodedImage out;
};

DecodedImage Shrunk(const DecodedImage& image, int toWidth, int toHeight, int channels) {
    BoxShrink shrink(image.width, image.height, toWidth, toHeight, channels);
    const size_t rowBytes = size_t(image.width) * channels;
    for (int row = 0; row < image.height; ++row)
        shrink.AddRow(row, image.pixels.data() + row * rowBytes);
    return shrink.Finish();
}

// Needs no flip pass, because TurboJPEG can write the rows bottom first itself.
DecodedImage DecodeJpeg(std::span<const uint8_t> bytes, int channels, uint64_t maxPixels) {
    TjHandle tj(tjInitDecompress());
    if (!tj) Fail("cannot decode JPEG image: the decoder did not start");
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height,
                            &subsampling, &colorspace) != 0)
        Fail(std::string("cannot decode JPEG image: ") + tjGetErrorStr2(tj.get()));
    CheckSize("JPEG", uint64_t(width), uint64_t(height), maxPixels);

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * height * channels);
    // Warnings (a truncated scan, junk between markers) count as failures: a picture that decodes
    // half grey is not the picture the user chose.
    const int flags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    // A pitch of 0 means rows without padding, matching the buffer sized above. JPEG has no alpha,
    // so with 4 channels it is filled as opaque.
    if (tjDecompress2(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), image.pixels.data(),
                      width, 0, height, channels == 4 ? TJPF_RGBA : TJPF_RGB, flags) != 0)
        Fail(std::string("cannot decode JPEG image: ") + tjGetErrorStr2(tj.get()));
    return image;
}

} // namespace

bool ImageCodec::HasAlpha(std::span<const uint8_t> bytes) {
    if (IsJpeg(bytes)) return false;
    if (!IsPng(bytes) || bytes.size() < 33 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return true;
    // Colour types 4 (grey + alpha) and 6 (RGBA) carry alpha; the others only through a tRNS chunk,
    // which comes before the first IDAT.
    const uint8_t colourType = bytes[25];
    if (colourType == 4 || colourType == 6) return true;
    for (size_t at = 33; at + 8 <= bytes.size();) {
        const uint32_t length = BigEndian32(bytes.data() + at);
        const uint8_t* type = bytes.data() + at + 4;
        if (std::memcmp(type, "tRNS", 4) == 0) return true;
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) return false;
        if (size_t(length) + 12 > bytes.size() - at) return true;
        at += 12 + size_t(length);
    }
    return true;
}

// Finds the kind and size without decoding pixels. It applies no pixel limit, so a size reported
// here can still be refused by Decode.
ImageHeader ImageCodec::ReadHeader(std::span<const uint8_t> bytes) {
    if (bytes.empty()) Fail("the image data is empty");
    if (IsPng(bytes)) {
        // The IHDR chunk comes first: length (4), type (4), width (4), height (4).
        if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
            Fail("cannot decode PNG image: the header is truncated or missing");
        ImageHeader header{ImageKind::Png, 0, 0};
        // The offsets count the 8 signature bytes, then the chunk's length and type: width at 8 +
        // 4 + 4 = 16, height at 20, ending at the 24 bytes checked above.
        uint32_t w = BigEndian32(bytes.data() + 16), h = BigEndian32(bytes.data() + 20);
        if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) Fail("cannot decode PNG image: invalid size");
        header.width = static_cast<int>(w);
        header.height = static_cast<int>(h);
        return header;
    }
    // A JPEG's size sits in a marker at no fixed offset, so the library has to walk the header to
    // find it.
    if (IsJpeg(bytes)) {
        TjHandle tj(tjInitDecompress());
        if (!tj) Fail("cannot decode JPEG image: the decoder did not start");
        ImageHeader header{ImageKind::Jpeg, 0, 0};
        int subsampling = 0, colorspace = 0;
        if (tjDecompressHeader3(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                                &header.width, &header.height, &subsampling, &colorspace) != 0)
            Fail(std::string("cannot decode JPEG image: ") + tjGetErrorStr2(tj.get()));
        if (header.width <= 0 || header.height <= 0)
            Fail("cannot decode JPEG image: the header is truncated or damaged");
        return header;
    }
    Fail("not a PNG or JPEG image (" + std::to_string(bytes.size()) + " bytes)",
         ImageError::Kind::NotAPicture);
}

// A bad channel count is the caller's mistake and is reported before the data is looked at.
DecodedImage ImageCodec::Decode(std::span<const uint8_t> bytes, int channels, uint64_t maxPixels) {
    if (channels != 3 && channels != 4)
        throw std::invalid_argument("ImageCodec::Decode: channels must be 3 or 4");
    if (bytes.empty()) Fail("the image data is empty");
    if (IsPng(bytes)) return DecodePng(bytes, channels, maxPixels);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes, channels, maxPixels);
    Fail("not a PNG or JPEG image (" + std::to_string(bytes.size()) + " bytes)",
         ImageError::Kind::NotAPicture);
}

DecodedImage ImageCodec::DecodeFitted(std::span<const uint8_t> bytes, int channels, uint64_t maxPixels,
                                      int fitWidth, int fitHeight) {
    const ImageHeader header = ReadHeader(bytes);
    const float scale = std::min(static_cast<float>(fitWidth) / static_cast<float>(header.width),
                                 static_cast<float>(fitHeight) / static_cast<float>(header.height));
    if (!(scale > 0) || scale > 0.75f) return Decode(bytes, channels, maxPixels);
    const int toWidth = std::max(1, static_cast<int>(std::ceil(static_cast<float>(header.width) * scale)));
    const int toHeight = std::max(1, static_cast<int>(std::ceil(static_cast<float>(header.height) * scale)));
    if (channels != 3 && channels != 4)
        throw std::invalid_argument("ImageCodec::DecodeFitted: channels must be 3 or 4");
    if (header.kind != ImageKind::Png)
        return Shrunk(Decode(bytes, channels, maxPixels), toWidth, toHeight, channels);

    auto [ctx, ihdr] = OpenPng(bytes, maxPixels);
    // Interlaced rows come in passes, not one after another: decoded whole, then shrunk.
    if (ihdr.interlace_method != 0)
        return Shrunk(Decode(bytes, channels, maxPixels), toWidth, toHeight, channels);
    const int fmt = channels == 4 ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;
    if (int err = spng_decode_image(ctx.get(), nullptr, 0, fmt, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE))
        Fail(std::string("cannot decode PNG image: ") + spng_strerror(err));
    const int width = static_cast<int>(ihdr.width), height = static_cast<int>(ihdr.height);
    BoxShrink shrink(width, height, toWidth, toHeight, channels);
    std::vector<uint8_t> row(size_t(width) * channels);
    for (int r = height - 1; r >= 0; --r) {
        int err = spng_decode_row(ctx.get(), row.data(), row.size());
        if (err && !(err == SPNG_EOI && r == 0))
            Fail(std::string("cannot decode PNG image: ") + spng_strerror(err));
        shrink.AddRow(r, row.data());
    }
    return shrink.Finish();
}

std::vector<uint8_t> ImageCodec::EncodePng(const uint8_t* pixels, int width, int height, int channels) {
    if (channels != 3 && channels != 4)
        throw std::invalid_argument("ImageCodec::EncodePng: channels must be 3 or 4");
    SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) Fail("cannot encode PNG image: out of memory");
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // zlib's fastest level: a screen-sized photo encodes in about a third of the default's time
    // for files some 20% larger, which matters more for a capture taken between two frames.
    spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    // Two row filters to choose from rather than all five: trying each on every row was most of
    // the time of an own skin's import (its preview is written), for files hardly larger.
    spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB | SPNG_FILTER_CHOICE_UP);

    spng_ihdr ihdr{};
    ihdr.width = static_cast<uint32_t>(width);
    ihdr.height = static_cast<uint32_t>(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = channels == 4 ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    auto check = [](int err) {
        if (err && err != SPNG_EOI) Fail(std::string("cannot encode PNG image: ") + spng_strerror(err));
    };
    check(spng_set_ihdr(ctx.get(), &ihdr));
    // Rows go out top first, which is the last stored row; encoding row by row avoids a flipped copy.
    check(spng_encode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG,
                            SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));
    const size_t rowBytes = size_t(width) * channels;
    for (int row = height - 1; row >= 0; --row)
        check(spng_encode_row(ctx.get(), pixels + row * rowBytes, rowBytes));

    size_t length = 0;
    int err = 0;
    void* buffer = spng_get_png_buffer(ctx.get(), &length, &err);
    if (!buffer) Fail(std::string("cannot encode PNG image: ") + spng_strerror(err));
    std::vector<uint8_t> png(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + length);
    std::free(buffer);
    return png;
}

bool ImageCodec::IsJpeg(std::span<const uint8_t> bytes) {
    return engine::IsJpeg(bytes);
}

} // namespace engine
