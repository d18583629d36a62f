#include "platform/engine/LetterCase.h"

namespace engine {

namespace {

// A run of capitals and the small letters they pair with: either a block of capitals `shift`
// below their small letters, or capitals and small letters alternating one by one (`shift` 0,
// each small letter right after its capital), the capitals on even or on odd code points.
struct Pairs {
    char32_t first, last; // the whole run, capitals and small letters
    char32_t shift;       // small minus capital, for a block
    bool capitalOdd;      // for alternating runs
    char32_t skip;        // a code point inside the run that is no letter of it (0: none)
};

constexpr Pairs kBlocks[] = {
    {U'A', U'Z', 0x20, false, 0},         // A..Z
    {0xC0, 0xDE, 0x20, false, 0xD7},      // À..Þ, not ×
    {0x0386, 0x0386, 0x26, false, 0},     // Ά
    {0x0388, 0x038A, 0x25, false, 0},     // Έ..Ί
    {0x038C, 0x038C, 0x40, false, 0},     // Ό
    {0x038E, 0x038F, 0x3F, false, 0},     // Ύ, Ώ
    {0x0391, 0x03AB, 0x20, false, 0x3A2}, // Α..Ϋ (no capital final sigma)
    {0x0400, 0x040F, 0x50, false, 0},     // Ѐ..Џ
    {0x0410, 0x042F, 0x20, false, 0},     // А..Я
    {0x04C0, 0x04C0, 0x0F, false, 0},     // Ӏ
};

constexpr Pairs kAlternating[] = {
    {0x0100, 0x0137, 0, false, 0}, {0x0139, 0x0148, 0, true, 0},  {0x014A, 0x0177, 0, false, 0},
    {0x0179, 0x017E, 0, true, 0},  {0x0460, 0x0481, 0, false, 0}, {0x048A, 0x04BF, 0, false, 0},
    {0x04C1, 0x04CE, 0, true, 0},  {0x04D0, 0x052F, 0, false, 0},
};

bool Odd(char32_t c) {
    return (c & 1) != 0;
}

} // namespace

char32_t ToUpper(char32_t c) {
    // Small letters whose capital is not their pair's, or that have none of their own.
    switch (c) {
    case 0xB5:
        return 0x039C; // micro sign -> Greek capital mu
    case 0xFF:
        return 0x0178; // ÿ -> Ÿ
    case 0x0131:
        return U'I'; // dotless i
    case 0x017F:
        return U'S'; // long s
    case 0x03C2:
        return 0x03A3; // final sigma
    default:
        break;
    }
    for (const Pairs& p : kBlocks) {
        char32_t small = c - p.shift;
        if (c >= p.first + p.shift && c <= p.last + p.shift && small != p.skip) return small;
    }
    for (const Pairs& p : kAlternating)
        if (c >= p.first && c <= p.last && Odd(c) != p.capitalOdd) return c - 1;
    return c;
}

char32_t ToLower(char32_t c) {
    switch (c) {
    case 0x0130:
        return U'i'; // İ
    case 0x0178:
        return 0xFF; // Ÿ
    default:
        break;
    }
    for (const Pairs& p : kBlocks)
        if (c >= p.first && c <= p.last && c != p.skip) return c + p.shift;
    for (const Pairs& p : kAlternating)
        if (c >= p.first && c <= p.last && Odd(c) == p.capitalOdd) return c + 1;
    return c;
}

} // namespace engine
