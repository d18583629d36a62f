#include "platform/assets/Base64.h"

#include <cstdio>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// One table per position in a group of four characters, each giving that character's six bits
// already in place within the three output bytes (byte 0 in the low eight bits). Anything outside
// the alphabet sets bit 24, so one OR over the whole text tells whether any character was bad.
constexpr uint32_t kBad = 0x01000000;

struct DecodeTables {
    uint32_t d0[256], d1[256], d2[256], d3[256];
};

constexpr DecodeTables MakeDecodeTables() {
    DecodeTables t{};
    for (int c = 0; c < 256; ++c)
        t.d0[c] = t.d1[c] = t.d2[c] = t.d3[c] = kBad;
    for (uint32_t v = 0; v < 64; ++v) {
        const auto c = static_cast<unsigned char>(kAlphabet[v]);
        t.d0[c] = v << 2;
        t.d1[c] = (v >> 4) | ((v & 0xF) << 12);
        t.d2[c] = ((v >> 2) << 8) | ((v & 0x3) << 22);
        t.d3[c] = v << 16;
    }
    return t;
}

constexpr DecodeTables kDecode = MakeDecodeTables();

[[noreturn]] void BadCharacter(std::string_view text, size_t limit) {
    size_t i = 0;
    while (i + 1 < limit && kDecode.d0[static_cast<unsigned char>(text[i])] != kBad)
        ++i;
    const auto c = static_cast<unsigned char>(text[i]);
    const std::string at = " at position " + std::to_string(i);
    if (c == '=') throw FormatError("Base64: padding \"=\"" + at + " before the end of the text");
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')
        throw FormatError("Base64: white space" + at);
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", c);
    throw FormatError("Base64: invalid character " + std::string(hex) + at);
}

} // namespace

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    const size_t n = text.size();
    if (n == 0) return {};
    if (n % 4 != 0)
        throw FormatError("Base64: length " + std::to_string(n) +
                          " is not a multiple of 4 (missing padding?)");

    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t groups = n / 4 - 1; // the last group may carry padding and is read on its own
    std::vector<uint8_t> out(groups * 3 + 3);
    uint8_t* o = out.data();
    uint32_t bad = 0;
    for (size_t g = 0; g < groups; ++g, s += 4, o += 3) {
        const uint32_t x = kDecode.d0[s[0]] | kDecode.d1[s[1]] | kDecode.d2[s[2]] | kDecode.d3[s[3]];
        bad |= x;
        o[0] = static_cast<uint8_t>(x);
        o[1] = static_cast<uint8_t>(x >> 8);
        o[2] = static_cast<uint8_t>(x >> 16);
    }
    if (bad & kBad) BadCharacter(text, n);

    // Last group: "xxxx", "xxx=" or "xx==".
    const size_t pad = s[3] != '=' ? 0 : s[2] != '=' ? 1 : 2;
    uint32_t x = kDecode.d0[s[0]] | kDecode.d1[s[1]];
    if (pad < 2) x |= kDecode.d2[s[2]];
    if (pad < 1) x |= kDecode.d3[s[3]];
    if (x & kBad) BadCharacter(text, n);
    o[0] = static_cast<uint8_t>(x);
    o[1] = static_cast<uint8_t>(x >> 8);
    o[2] = static_cast<uint8_t>(x >> 16);
    out.resize(out.size() - pad);
    return out;
}

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    const size_t n = bytes.size();
    std::string out((n + 2) / 3 * 4, '=');
    const uint8_t* p = bytes.data();
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= n; i += 3, p += 3, o += 4) {
        const uint32_t v = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
    }
    if (const size_t rest = n - i) {
        const uint32_t v = (uint32_t(p[0]) << 16) | (rest == 2 ? uint32_t(p[1]) << 8 : 0);
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        if (rest == 2) o[2] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

} // namespace engine
