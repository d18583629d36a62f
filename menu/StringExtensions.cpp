#include "menu/StringExtensions.h"

#include "platform/engine/Utf8.h"

#include <cstdint>

namespace {

// Decodes the first code point of a UTF-8 text; `length` 0 when it is not a well-formed
// sequence (then the text is left as it is).
char32_t DecodeFirst(const std::string& s, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    length = 0;
    uint8_t b0 = byte(0);
    size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > s.size()) return 0;
    char32_t c = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    length = n;
    return c;
}

bool Odd(char32_t c) {
    return (c & 1) != 0;
}

} // namespace

char32_t StringExtensions::ToUpper(char32_t c) {
    // Basic Latin and Latin-1 Supplement.
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c == 0xB5) return 0x039C;                             // micro sign -> Greek capital mu
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20; // à..þ, except ÷
    if (c == 0xFF) return 0x0178;                             // ÿ -> Ÿ
    // Latin Extended-A: capital and small letters alternate.
    if (c == 0x0131) return U'I'; // dotless i
    if (c >= 0x0100 && c <= 0x0137) return Odd(c) ? c - 1 : c;
    if (c >= 0x0139 && c <= 0x0148) return Odd(c) ? c : c - 1;
    if (c >= 0x014A && c <= 0x0177) return Odd(c) ? c - 1 : c;
    if (c >= 0x0179 && c <= 0x017E) return Odd(c) ? c : c - 1;
    if (c == 0x017F) return U'S'; // long s
    // Greek.
    switch (c) {
    case 0x03AC:
        return 0x0386;
    case 0x03AD:
        return 0x0388;
    case 0x03AE:
        return 0x0389;
    case 0x03AF:
        return 0x038A;
    case 0x03CC:
        return 0x038C;
    case 0x03CD:
        return 0x038E;
    case 0x03CE:
        return 0x038F;
    case 0x03C2:
        return 0x03A3; // final sigma
    default:
        break;
    }
    if (c >= 0x03B1 && c <= 0x03CB) return c - 0x20; // α..ω, ϊ, ϋ
    // Cyrillic.
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20; // а..я
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50; // ѐ..џ, ё -> Ё
    if (c >= 0x0460 && c <= 0x0481) return Odd(c) ? c - 1 : c;
    if (c >= 0x048A && c <= 0x04BF) return Odd(c) ? c - 1 : c;
    if (c == 0x04CF) return 0x04C0;
    if (c >= 0x04C1 && c <= 0x04CE) return Odd(c) ? c : c - 1;
    if (c >= 0x04D0 && c <= 0x052F) return Odd(c) ? c - 1 : c;
    return c;
}

std::string StringExtensions::FirstCharToUpper(const std::string& input) {
    if (input.empty()) throw ArgumentError("input cannot be empty", "input");
    size_t length = 0;
    char32_t first = DecodeFirst(input, length);
    if (length == 0) return input;
    char32_t upper = ToUpper(first);
    if (upper == first) return input;
    std::string out;
    engine::AppendUtf8(out, upper);
    return out + input.substr(length);
}

std::string StringExtensions::FirstCharToUpper(const char* input) {
    if (!input) throw ArgumentError("input cannot be null", "input");
    return FirstCharToUpper(std::string(input));
}
