/*
 * Builds and reads the pictures the asset tests work on. A Picture goes through EncodePng or
 * EncodeJpeg to become file bytes, and DecodePng turns a PNG back into a Picture for comparison.
 * SplitPng and JoinPng take a PNG apart and put it together again, so a test can change one chunk
 * while the checksums of the others stay right. The two size functions patch the header alone and
 * leave the picture data as it was. Failures reported by the codecs while encoding or decoding are
 * thrown as runtime_error.
 */
#include "tests/assets/ImageFixtures.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace fixtures {

using engine::Color32;

// The names become parts of generated test names, so they must stay distinct and hold only
// letters, digits and underscores.
const char* Name(PngForm form) {
    switch (form) {
    case PngForm::RGBA8:
        return "RGBA8";
    case PngForm::RGB8:
        return "RGB8";
    case PngForm::Palette8:
        return "Palette8";
    case PngForm::Grey8:
        return "Grey8";
    case PngForm::GreyAlpha8:
        return "GreyAlpha8";
    case PngForm::RGBA16:
        return "RGBA16";
    case PngForm::Grey1:
        return "Grey1";
    case PngForm::InterlacedRGBA8:
        return "InterlacedRGBA8";
    }
    return "?";
}

const char* Name(PngFilter filter) {
    switch (filter) {
    case PngFilter::Adaptive:
        return "Adaptive";
    case PngFilter::None:
        return "None";
    case PngFilter::Sub:
        return "Sub";
    case PngFilter::Up:
        return "Up";
    case PngFilter::Average:
        return "Average";
    case PngFilter::Paeth:
        return "Paeth";
    }
    return "?";
}

// Colours follow from the position alone, so a swapped row or column shows up and each run gives
// the same picture. At x = 2, y = 1 the base colour is r = 74 + 11 = 85, g = 60, b = 3 * 29 = 87,
// a = 255 - 26 - 3 = 226. Larger pictures wrap modulo 256. The switch then reduces the colour to
// what the form can store.
Picture SamplePicture(PngForm form, int width, int height) {
    Picture p{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto r = uint8_t(x * 37 + y * 11), g = uint8_t(y * 53 + 7), b = uint8_t((x ^ y) * 29);
            const auto a = uint8_t(255 - x * 13 - y * 3);
            Color32 c{r, g, b, a};
            switch (form) {
            case PngForm::RGB8:
                c.a = 255;
                break;
            case PngForm::Palette8:
                // The first column is fully transparent and the others opaque, so the palette's
                // transparency entries matter.
                c = Color32{uint8_t(x * 80), uint8_t(y * 90), 40, uint8_t(x == 0 ? 0 : 255)};
                break;
            case PngForm::Grey8:
                c = {r, r, r, 255};
                break;
            case PngForm::GreyAlpha8:
                c = {r, r, r, a};
                break;
            case PngForm::Grey1: {
                // A checkerboard of black and white, the two values a single bit can hold.
                const uint8_t v = (x + y) % 2 ? 255 : 0;
                c = {v, v, v, 255};
                break;
            }
            default:
                break;
            }
            p.topFirst.push_back(c);
        }
    return p;
}

// Lays the pixels out as the chosen form stores them, then lets libspng filter and compress them.
// For Palette8 the picture may hold at most 256 different colours, since an index is one byte.
Bytes EncodePng(PngForm form, const Picture& p, PngFilter filter) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    static const std::map<PngFilter, int> choices = {
        {PngFilter::None, SPNG_FILTER_CHOICE_NONE},   {PngFilter::Sub, SPNG_FILTER_CHOICE_SUB},
        {PngFilter::Up, SPNG_FILTER_CHOICE_UP},       {PngFilter::Average, SPNG_FILTER_CHOICE_AVG},
        {PngFilter::Paeth, SPNG_FILTER_CHOICE_PAETH},
    };
    // Adaptive is left out of the map, which leaves libspng's own setting in place.
    if (auto it = choices.find(filter); it != choices.end())
        spng_set_option(ctx, SPNG_FILTER_CHOICE, it->second);
    spng_ihdr ihdr{};
    ihdr.width = uint32_t(p.width);
    ihdr.height = uint32_t(p.height);
    ihdr.bit_depth = 8;
    Bytes raw;
    switch (form) {
    case PngForm::RGBA8:
    case PngForm::InterlacedRGBA8:
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
        ihdr.interlace_method = form == PngForm::InterlacedRGBA8 ? 1 : 0;
        for (auto c : p.topFirst)
            raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
        break;
    case PngForm::RGB8:
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
        for (auto c : p.topFirst)
            raw.insert(raw.end(), {c.r, c.g, c.b});
        break;
    case PngForm::Grey8:
        ihdr.color_type = SPNG_COLOR_TYPE_GRAYSCALE;
        for (auto c : p.topFirst)
            raw.push_back(c.r);
        break;
    case PngForm::GreyAlpha8:
        ihdr.color_type = SPNG_COLOR_TYPE_GRAYSCALE_ALPHA;
        for (auto c : p.topFirst)
            raw.insert(raw.end(), {c.r, c.a});
        break;
    case PngForm::RGBA16:
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
        ihdr.bit_depth = 16;
        // libspng takes 16-bit samples in host order; v * 257 maps 8-bit v to 16 bits exactly.
        for (auto c : p.topFirst)
            for (uint8_t v : {c.r, c.g, c.b, c.a}) {
                // Both bytes of v * 257 equal v (0x12 becomes 0x1212), so the order in which they
                // are stored makes no difference.
                const uint16_t w = uint16_t(v * 257);
                raw.insert(raw.end(), {uint8_t(w & 0xFF), uint8_t(w >> 8)});
            }
        break;
    case PngForm::Grey1: {
        ihdr.color_type = SPNG_COLOR_TYPE_GRAYSCALE;
        ihdr.bit_depth = 1;
        // Rows start on a byte boundary, so the width is rounded up: 8 pixels take one byte, 9
        // take two.
        const int rowBytes = (p.width + 7) / 8;
        for (int y = 0; y < p.height; ++y) {
            Bytes row(size_t(rowBytes), 0);
            // The leftmost pixel is the highest bit. Pixel 10 is bit 0x80 >> 2 = 0x20 of byte 1.
            for (int x = 0; x < p.width; ++x)
                if (p.At(x, y).r) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
            raw.insert(raw.end(), row.begin(), row.end());
        }
        break;
    }
    case PngForm::Palette8: {
        ihdr.color_type = SPNG_COLOR_TYPE_INDEXED;
        std::map<uint32_t, uint8_t> index;
        spng_plte plte{};
        spng_trns trns{};
        for (auto c : p.topFirst) {
            const uint32_t key = uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a;
            // A new colour gets the next free index, while a known one keeps its own. The alpha is
            // part of the key, so equal RGB with different alpha takes two entries.
            auto [it, added] = index.try_emplace(key, uint8_t(index.size()));
            if (added) {
                plte.entries[it->second] = {c.r, c.g, c.b, 0};
                trns.type3_alpha[it->second] = c.a;
            }
            raw.push_back(it->second);
        }
        plte.n_entries = uint32_t(index.size());
        trns.n_type3_entries = uint32_t(index.size());
        // The header is set first and the palette before the transparency, whose entries refer to
        // the palette's by index.
        spng_set_ihdr(ctx, &ihdr);
        spng_set_plte(ctx, &plte);
        spng_set_trns(ctx, &trns);
        break;
    }
    }
    if (ihdr.color_type != SPNG_COLOR_TYPE_INDEXED) spng_set_ihdr(ctx, &ihdr);
    // SPNG_FMT_PNG says that raw already has the layout the header describes. SPNG_ENCODE_FINALIZE
    // completes the file with its end chunk.
    if (int err = spng_encode_image(ctx, raw.data(), raw.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
        throw std::runtime_error(std::string("fixture PNG: ") + spng_strerror(err));
    size_t len = 0;
    int err = 0;
    // The buffer now belongs to the caller, so it is copied and freed separately from the context.
    auto* buf = static_cast<uint8_t*>(spng_get_png_buffer(ctx, &len, &err));
    Bytes png(buf, buf + len);
    std::free(buf);
    spng_ctx_free(ctx);
    return png;
}

Bytes EncodeJpeg(const Picture& p) {
    Bytes rgb;
    for (auto c : p.topFirst)
        rgb.insert(rgb.end(), {c.r, c.g, c.b});
    tjhandle tj = tjInitCompress();
    // A null buffer makes turbojpeg allocate one, which has to go back through tjFree.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // The pitch of 0 means rows without padding. TJSAMP_444 keeps the colour of each pixel, where
    // subsampling would blend neighbours.
    if (tjCompress2(tj, rgb.data(), p.width, 0, p.height, TJPF_RGB, &out, &size, TJSAMP_444, 95, 0) != 0)
        throw std::runtime_error(std::string("fixture JPEG: ") + tjGetErrorStr2(tj));
    Bytes jpeg(out, out + size);
    tjFree(out);
    tjDestroy(tj);
    return jpeg;
}

// The form fields come from the header as stored, but the pixels are always expanded to RGBA8.
PngInfo DecodePng(const Bytes& png) {
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, png.data(), png.size());
    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx, &ihdr)) throw std::runtime_error(spng_strerror(err));
    PngInfo info{int(ihdr.width), int(ihdr.height),      ihdr.color_type,
                 ihdr.bit_depth,  ihdr.interlace_method, {}};
    size_t size = 0;
    spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size);
    Bytes rgba(size);
    // SPNG_DECODE_TRNS applies the tRNS chunk; without it, keyed colours and palette alpha would
    // come back opaque.
    if (int err = spng_decode_image(ctx, rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        throw std::runtime_error(spng_strerror(err));
    spng_ctx_free(ctx);
    info.picture = {info.width, info.height, {}};
    for (size_t i = 0; i < rgba.size(); i += 4)
        info.picture.topFirst.push_back({rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]});
    return info;
}

// The CRC that PNG uses, computed a bit at a time. No input gives 0, because the starting value is
// inverted at the end.
uint32_t Crc32(const uint8_t* data, size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in only for a set bit.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

namespace {
void PutBigEndian32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
} // namespace

// Skips the 8-byte signature without checking it. A chunk takes 12 bytes besides its data: length,
// type and CRC, four each. The stored CRC is not kept, so JoinPng computes a new one.
std::vector<PngChunk> SplitPng(const Bytes& png) {
    std::vector<PngChunk> chunks;
    for (size_t pos = 8; pos + 12 <= png.size();) {
        const size_t length =
            size_t(png[pos]) << 24 | size_t(png[pos + 1]) << 16 | size_t(png[pos + 2]) << 8 | png[pos + 3];
        // Checked before the slices are taken, which would otherwise reach past the end of the
        // vector.
        if (pos + 12 + length > png.size()) throw std::runtime_error("fixture PNG: chunk runs past the end");
        chunks.push_back({std::string(png.begin() + long(pos) + 4, png.begin() + long(pos) + 8),
                          Bytes(png.begin() + long(pos) + 8, png.begin() + long(pos + 8 + length)),
                          std::nullopt});
        pos += 12 + length;
    }
    return chunks;
}

// Each type must be four characters long, since the data is placed right behind that space.
Bytes JoinPng(const std::vector<PngChunk>& chunks) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const auto& c : chunks) {
        const size_t start = png.size();
        png.resize(start + 12 + c.data.size());
        PutBigEndian32(&png[start], uint32_t(c.data.size()));
        std::copy(c.type.begin(), c.type.end(), png.begin() + long(start) + 4);
        std::copy(c.data.begin(), c.data.end(), png.begin() + long(start) + 8);
        // The CRC covers type and data but not the length, hence the start at offset 4 and the 4
        // extra bytes.
        PutBigEndian32(&png[start + 8 + c.data.size()],
                       c.crc ? *c.crc : Crc32(&png[start + 4], c.data.size() + 4));
    }
    return png;
}

Bytes WithPngSize(Bytes png, uint32_t width, uint32_t height) {
    // Signature (8), IHDR length (4), "IHDR" (4), 13 data bytes, CRC over type and data.
    PutBigEndian32(&png[16], width);
    PutBigEndian32(&png[20], height);
    // The CRC sits at 16 + 13 = 29 and covers 4 + 13 = 17 bytes from the type on. It must come
    // after both sizes are written.
    PutBigEndian32(&png[29], Crc32(&png[12], 17));
    return png;
}

// Walks the segments from just behind the two-byte start marker to the frame header. Scan data is
// never walked, as the frame header comes before it.
Bytes WithJpegSize(Bytes jpeg, uint16_t width, uint16_t height) {
    for (size_t i = 2; i + 9 < jpeg.size();) {
        if (jpeg[i] != 0xFF) throw std::runtime_error("fixture JPEG: lost marker sync");
        const uint8_t marker = jpeg[i + 1];
        const size_t length = size_t(jpeg[i + 2]) << 8 | jpeg[i + 3];
        // Baseline, extended and progressive frames share this layout: marker (2), length (2),
        // precision (1), then height before width.
        if (marker >= 0xC0 && marker <= 0xC2) {
            jpeg[i + 5] = uint8_t(height >> 8);
            jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8);
            jpeg[i + 8] = uint8_t(width);
            return jpeg;
        }
        // The stored length counts its own two bytes but not the marker's.
        i += 2 + length;
    }
    throw std::runtime_error("fixture JPEG: no frame header");
}

Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}
std::string ToString(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

} // namespace fixtures
