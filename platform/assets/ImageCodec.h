#pragma once
// PNG and JPEG headers, decoding and PNG encoding of pictures.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class ImageKind { Png, Jpeg };

struct ImageHeader {
    ImageKind kind = ImageKind::Png;
    int width = 0;
    int height = 0;
};

// 8 bits per channel, rows bottom first (row 0 is the bottom of the picture).
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// PNG (libspng) and JPEG (libjpeg-turbo) behind one small interface, so that only ImageCodec.cpp
// sees their headers. Every failure is an ImageError with a message that says what is wrong.
class ImageCodec {
public:
    // Kind and size from the leading bytes alone (for PNG the first 24 bytes suffice).
    static ImageHeader ReadHeader(std::span<const uint8_t> bytes);
    // Whether the bytes start as a JPEG file does (the kind a kept copy is named after).
    static bool IsJpeg(std::span<const uint8_t> bytes);
    // Whether the picture may have pixels that are not opaque: a PNG stored with an alpha channel
    // or a transparent colour (tRNS), and anything that is not a well-formed PNG or a JPEG (its
    // decode says what is wrong). A JPEG never has alpha.
    static bool HasAlpha(std::span<const uint8_t> bytes);

    // Decodes to `channels` = 4 (RGBA) or 3 (RGB). Images of more than `maxPixels` pixels are refused
    // from their header, before the pixel buffer is allocated.
    static DecodedImage Decode(std::span<const uint8_t> bytes, int channels, uint64_t maxPixels);
    // The same picture fitted into `fitWidth` x `fitHeight` (its aspect kept, each pixel the average
    // of the block of the picture it covers) when that shrinks it by more than a quarter; whole
    // otherwise. A plain PNG is shrunk as its rows are decoded, so the whole picture is never held
    // (a list of previews decodes many pictures far larger than their cells).
    static DecodedImage DecodeFitted(std::span<const uint8_t> bytes, int channels, uint64_t maxPixels,
                                     int fitWidth, int fitHeight);

    // An 8-bit RGBA (channels 4) or RGB (channels 3) PNG of rows stored bottom first; the file's
    // first row is the picture's top row.
    static std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels);
};

} // namespace engine
