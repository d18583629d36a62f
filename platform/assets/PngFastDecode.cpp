#include "platform/assets/PngFastDecode.h"

#include "platform/assets/ImageError.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr size_t kSignatureSize = 8;
constexpr size_t kChunkOverhead = 12; // length (4), type (4), CRC (4)
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFFu;

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

[[noreturn]] void Fail(const std::string& what) {
    throw ImageError("cannot decode PNG image: " + what);
}

bool IsType(const uint8_t* type, const char (&name)[5]) {
    return std::memcmp(type, name, 4) == 0;
}

bool IsLetter(uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string TypeName(const uint8_t* type) {
    return std::string(reinterpret_cast<const char*>(type), 4);
}

// The CRC covers the chunk's type and data.
bool CrcMatches(const uint8_t* chunk, uint32_t length) {
    return libdeflate_crc32(0, chunk + 4, size_t(length) + 4) == BigEndian32(chunk + 8 + length);
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// One per thread: it holds no state between calls, and making one costs more than a skin's inflate.
libdeflate_decompressor* Decompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor;
    if (!decompressor) decompressor.reset(libdeflate_alloc_decompressor());
    if (!decompressor) Fail("out of memory");
    return decompressor.get();
}

// Adds each of the eight bytes of `x` and `y` on its own (no carry into the next byte).
inline uint64_t AddBytes(uint64_t x, uint64_t y) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kHigh = 0x8080808080808080ull;
    return ((x & kLow7) + (y & kLow7)) ^ ((x ^ y) & kHigh);
}

inline uint8_t PaethPredictor(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes one row's filter in place; `prior` is the unfiltered row above (zeros for the first row).
template <size_t Bpp> void Unfilter(uint8_t filter, uint8_t* row, const uint8_t* prior, size_t n) {
    switch (filter) {
    case 0:
        break;
    case 1:
        for (size_t i = Bpp; i < n; ++i)
            row[i] = uint8_t(row[i] + row[i - Bpp]);
        break;
    case 2: {
        // Eight bytes at a time: the rows are separate, so nothing here waits on a byte just written.
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t x, y;
            std::memcpy(&x, row + i, 8);
            std::memcpy(&y, prior + i, 8);
            x = AddBytes(x, y);
            std::memcpy(row + i, &x, 8);
        }
        for (; i < n; ++i)
            row[i] = uint8_t(row[i] + prior[i]);
        break;
    }
    case 3:
        for (size_t i = 0; i < Bpp; ++i)
            row[i] = uint8_t(row[i] + (prior[i] >> 1));
        for (size_t i = Bpp; i < n; ++i)
            row[i] = uint8_t(row[i] + ((row[i - Bpp] + prior[i]) >> 1));
        break;
    case 4:
        for (size_t i = 0; i < Bpp; ++i)
            row[i] = uint8_t(row[i] + prior[i]);
        for (size_t i = Bpp; i < n; ++i)
            row[i] = uint8_t(row[i] + PaethPredictor(row[i - Bpp], prior[i], prior[i - Bpp]));
        break;
    default:
        Fail("unknown row filter " + std::to_string(filter));
    }
}

} // namespace

std::optional<PngFastDecode> PngFastDecode::ReadHeader(std::span<const uint8_t> bytes) {
    // Signature, then IHDR: 13 bytes of data (width, height, depth, colour type, compression,
    // filter and interlace methods) and its CRC.
    if (bytes.size() < kSignatureSize + kChunkOverhead + 13) return std::nullopt;
    const uint8_t* chunk = bytes.data() + kSignatureSize;
    if (BigEndian32(chunk) != 13 || !IsType(chunk + 4, "IHDR") || !CrcMatches(chunk, 13)) return std::nullopt;
    const uint8_t* data = chunk + 8;
    const uint32_t width = BigEndian32(data), height = BigEndian32(data + 4);
    const uint8_t depth = data[8], colorType = data[9];
    if (width == 0 || height == 0 || width > kMaxChunkLength || height > kMaxChunkLength) return std::nullopt;
    if (depth != 8 || (colorType != 2 && colorType != 6)) return std::nullopt;
    if (data[10] != 0 || data[11] != 0 || data[12] != 0) return std::nullopt;
    return PngFastDecode(bytes, width, height, colorType == 6 ? 4 : 3);
}

std::optional<DecodedImage> PngFastDecode::Decode(int channels) const {
    // Walk the chunks up to the end of the image data; every IDAT chunk's CRC is checked.
    std::vector<std::span<const uint8_t>> pieces;
    size_t pos = kSignatureSize + kChunkOverhead + 13;
    const size_t end = _bytes.size();
    while (true) {
        const uint8_t* chunk = _bytes.data() + pos;
        // The image data is one unbroken run of IDAT chunks. Whatever follows it (IEND, text) is
        // not needed for the pixels, so, as with libspng, a file cut or damaged there still loads.
        if (!pieces.empty() && (end - pos < 8 || !IsType(chunk + 4, "IDAT"))) break;
        if (end - pos < kChunkOverhead) Fail("the file is cut short");
        const uint32_t length = BigEndian32(chunk);
        const uint8_t* type = chunk + 4;
        if (length > kMaxChunkLength || !IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) ||
            !IsLetter(type[3]))
            return std::nullopt; // malformed: left to the general decoder to report
        if (end - pos - kChunkOverhead < length) Fail("the file is cut short in chunk " + TypeName(type));
        const bool critical = (type[0] & 0x20) == 0;
        if (IsType(type, "IDAT")) {
            if (!CrcMatches(chunk, length)) Fail("chunk IDAT is damaged (CRC mismatch)");
            pieces.emplace_back(chunk + 8, length);
        } else if (IsType(type, "IEND")) {
            Fail("the file has no image data");
        } else if (critical || IsType(type, "tRNS")) {
            return std::nullopt; // a palette, a transparency key or an unknown critical chunk
        }
        // Other ancillary chunks (text, resolution, colour space notes) do not change the pixels;
        // one whose CRC does not match is dropped like any other, as libspng does.
        pos += kChunkOverhead + length;
    }

    // The image stream is 1 filter byte and the row's samples, for every row.
    const uint64_t rowBytes = uint64_t(_width) * _fileChannels;
    const uint64_t stride = rowBytes + 1;
    if (stride > SIZE_MAX / _height) Fail("too large");
    std::vector<uint8_t> raw(stride * _height);

    std::vector<uint8_t> joined;
    std::span<const uint8_t> stream = pieces.front();
    if (pieces.size() > 1) {
        size_t total = 0;
        for (auto piece : pieces)
            total += piece.size();
        joined.reserve(total);
        for (auto piece : pieces)
            joined.insert(joined.end(), piece.begin(), piece.end());
        stream = joined;
    }
    // Also checks the stream's Adler-32, and that it fills the rows exactly.
    switch (libdeflate_zlib_decompress(Decompressor(), stream.data(), stream.size(), raw.data(), raw.size(),
                                       nullptr)) {
    case LIBDEFLATE_SUCCESS:
        break;
    case LIBDEFLATE_SHORT_OUTPUT:
        Fail("the image data is cut short");
    case LIBDEFLATE_INSUFFICIENT_SPACE:
        // More data than the rows need: libspng reads the rows and ignores the rest.
        return std::nullopt;
    default:
        Fail("the image data is damaged");
    }

    DecodedImage image;
    image.width = static_cast<int>(_width);
    image.height = static_cast<int>(_height);
    const size_t outRowBytes = size_t(_width) * channels;
    image.pixels.resize(outRowBytes * _height);
    const std::vector<uint8_t> zeros(rowBytes);
    for (uint32_t y = 0; y < _height; ++y) {
        uint8_t* row = raw.data() + y * stride + 1;
        const uint8_t* prior = y == 0 ? zeros.data() : row - stride;
        if (_fileChannels == 4)
            Unfilter<4>(row[-1], row, prior, rowBytes);
        else
            Unfilter<3>(row[-1], row, prior, rowBytes);
        // The file's first row is the picture's top, which is stored last.
        uint8_t* out = image.pixels.data() + size_t(_height - 1 - y) * outRowBytes;
        if (channels == _fileChannels) {
            std::memcpy(out, row, rowBytes);
        } else if (channels == 4) { // RGB file: opaque
            for (uint32_t x = 0; x < _width; ++x) {
                out[4 * x] = row[3 * x];
                out[4 * x + 1] = row[3 * x + 1];
                out[4 * x + 2] = row[3 * x + 2];
                out[4 * x + 3] = 255;
            }
        } else { // RGBA file into RGB: the alpha is dropped
            for (uint32_t x = 0; x < _width; ++x) {
                out[3 * x] = row[4 * x];
                out[3 * x + 1] = row[4 * x + 1];
                out[3 * x + 2] = row[4 * x + 2];
            }
        }
    }
    return image;
}

} // namespace engine
