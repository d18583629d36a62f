#pragma once
// The decode path for the PNG form nearly every skin file has: 8-bit RGB or RGBA, not interlaced,
// no palette and no transparency key. The whole image stream is inflated in one call and unfiltered
// straight into rows stored bottom first. Every other form goes to the general decoder.
#include "platform/assets/ImageCodec.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class PngFastDecode {
public:
    // The header of `bytes` (a PNG, signature already checked) when it is of the form this path
    // handles; nothing otherwise, and for a header it cannot trust (the general decoder reports it).
    static std::optional<PngFastDecode> ReadHeader(std::span<const uint8_t> bytes);

    uint32_t Width() const { return _width; }
    uint32_t Height() const { return _height; }

    // Decodes to `channels` = 4 (RGBA) or 3 (RGB). Nothing when the file needs the general decoder:
    // a chunk that changes the picture (a palette, a transparency key, an unknown critical chunk)
    // or a malformed chunk header before the image data, or an image stream longer than the rows.
    // A damaged IDAT chunk (its CRC), a file cut short, a broken image stream (its Adler-32) or an
    // unknown row filter throws ImageError.
    std::optional<DecodedImage> Decode(int channels) const;

private:
    PngFastDecode(std::span<const uint8_t> bytes, uint32_t width, uint32_t height, int channels)
        : _bytes(bytes), _width(width), _height(height), _fileChannels(channels) {}

    std::span<const uint8_t> _bytes;
    uint32_t _width = 0;
    uint32_t _height = 0;
    int _fileChannels = 0; // 3 for RGB, 4 for RGBA
};

} // namespace engine
