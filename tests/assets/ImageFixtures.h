#pragma once
// Picture files for the asset tests, made with libspng and libjpeg-turbo directly so that the
// fixtures do not depend on the code under test.
#include "platform/engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<uint8_t>;

// A picture given as straight RGBA, top row first (the order of the file).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> topFirst;
    engine::Color32 At(int x, int yFromTop) const { return topFirst[size_t(yFromTop) * width + x]; }
};

enum class PngForm { RGBA8, RGB8, Palette8, Grey8, GreyAlpha8, RGBA16, Grey1, InterlacedRGBA8 };
const char* Name(PngForm form);

// A picture whose colours the form can hold exactly (grey forms are grey, opaque forms opaque).
Picture SamplePicture(PngForm form, int width, int height);
// The row filters libspng may choose from: its own per-row choice, or one filter for every row.
enum class PngFilter { Adaptive, None, Sub, Up, Average, Paeth };
const char* Name(PngFilter filter);
Bytes EncodePng(PngForm form, const Picture& picture, PngFilter filter = PngFilter::Adaptive);
// High-quality 4:4:4 JPEG (colours come back within a few levels).
Bytes EncodeJpeg(const Picture& picture);

// Reads a PNG with libspng: colour type, interlace method and RGBA8 rows top first.
struct PngInfo {
    int width = 0, height = 0, colorType = 0, bitDepth = 0, interlace = 0;
    Picture picture;
};
PngInfo DecodePng(const Bytes& png);

// A PNG's chunks (after the signature), for tests that split, add or damage them. JoinPng writes
// the signature and each chunk with its CRC; `crc` set replaces the computed one.
struct PngChunk {
    std::string type;
    Bytes data;
    std::optional<uint32_t> crc;
};
std::vector<PngChunk> SplitPng(const Bytes& png);
Bytes JoinPng(const std::vector<PngChunk>& chunks);
uint32_t Crc32(const uint8_t* data, size_t n);

// Rewrites the size in a PNG's header (fixing its checksum) or in a JPEG's frame header.
Bytes WithPngSize(Bytes png, uint32_t width, uint32_t height);
Bytes WithJpegSize(Bytes jpeg, uint16_t width, uint16_t height);

Bytes ToBytes(const std::string& s);
std::string ToString(const Bytes& b);

} // namespace fixtures
